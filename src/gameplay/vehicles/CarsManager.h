#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace sky {

/// Parks every car that the player owns, and two locked ones that an ad unlocks for this level.
class CarsManager : public Component {
 public:
  static inline RunRef<CarsManager> instance;

  /// Slots 3 and 4 are for the try cars, and for owned ones when no car is locked.
  std::vector<Ref<Transform>> carSlots;

  const std::vector<Ref<GameObject>>& PlayableCars() const { return playableCars; }
  const std::vector<Ref<GameObject>>& TryCars() const { return tryCars; }
  bool IsCarPlayable(int id) const;
  /// After a rewarded ad the car may be driven, and the character gets in.
  void TryCar(int id);

  void SaveCarsCondition();
  void LoadCarsCondition();

 protected:
  virtual void SpawnCars();

 private:
  void Awake() override;
  void Start() override { SpawnCars(); }
  void SpawnTryCars();

  std::vector<Ref<GameObject>> playableCars;
  std::vector<Ref<GameObject>> tryCars;
  std::vector<int> idCarsNotUnlocked;
  std::vector<int> idCarsUnlocked;
};

/// Places only the selected car, at any one of the slots.
class CarsSpecialCityManager : public CarsManager {
 public:
  const Ref<GameObject>& CurrentCar() const { return currentCar; }
  const Ref<Transform>& CarSpawnPosition() const { return carSpawnPosition; }

 private:
  void SpawnCars() override;

  Ref<GameObject> currentCar;
  Ref<Transform> carSpawnPosition;
};

/// Places no car.
class CarTrafficManager : public CarsManager {
  void Start() override {}
};

}  // namespace sky

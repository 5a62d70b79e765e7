#pragma once

#include "platform/core/Component.h"

namespace sky {

class Animator;
class CarComponents;
class CarController;

/// The character's side of getting in and out of cars.
class DriveVehicle : public Component {
 public:
  /// The car that the character is next to, or in.
  Ref<CarComponents> carComponents;
  bool gettingOnCar = false;
  bool gettingOnBike = false;
  Ref<Animator> m_Animator;

  void SetCarComponents(CarComponents& components);
  void GetinCar();
  void GetOutCar();
  /// Switches the character's own walking, and its collider, on or off.
  void SetOnFoot(bool isOnFoot);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Update() override;
  void StandBesideCar();
  /// The car whose door trigger that is, when this is the player's character.
  CarComponents* CarOfDoor(const Collider& collider) const;
  void TakeOver(CarController& car);
  void HandBack(CarController& car);

  Ref<Transform> handleTrigger;
  Ref<Transform> door;
  Ref<Transform> sitPoint;
};

/// What the get-in and get-out buttons of a play scene call.
class GameControl : public Component {
 public:
  static inline RunRef<GameControl> instance;

  bool driving = false;

  void GetInVehicle();
  void GetOutVehicle();

 private:
  void Awake() override { instance = this; }
};

}  // namespace sky

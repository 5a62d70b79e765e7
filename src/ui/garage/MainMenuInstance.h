#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace sky {

class Rotation;
class StateDrivenCameraController;
struct BaseItemData;

/// The menu scene's showroom. It keeps a hidden model of every car and character, and shows one of each.
class MainMenuInstance : public Component {
 public:
  /// Empty outside the menu scene.
  static inline RunRef<MainMenuInstance> instance;

  Ref<StateDrivenCameraController> GaraCameraController;
  Ref<Transform> carContainer;
  Ref<Transform> charContainer;
  /// The turntable, which carries the two containers.
  Ref<Transform> container;
  Ref<Rotation> containerRotationController;
  /// The whole 3D set.
  Ref<GameObject> garage;

  /// The catalogue car that is shown.
  const BaseItemData* CurrentCar() const { return currentCar; }
  const Ref<GameObject>& CurrentCarGO() const { return currentCarGO; }
  void SetCurrentCarGO(Ref<GameObject> model) { currentCarGO = std::move(model); }
  const Ref<GameObject>& CurrentCharGO() const { return currentCharGO; }

  /// Shows the player's current car and character.
  void ShowSelectedItems();
  /// Shows a car or a character of the catalogue, or puts a wheel on the shown car.
  void ChangeModels(const BaseItemData& item);
  /// Hides the shown model of the item's type.
  void DeleteCurrentModel(const BaseItemData& item);
  void ActiveGarage(bool isActive) { garage->SetActive(isActive); }
  void PreloadItems();
  /// Goes to the camera's car view, and stops the turntable and turns it back to where it started.
  void PresentCar();

 private:
  void Awake() override;
  void Start() override;

  void ShowCar(int id);
  void ShowCharacter(int id);

  const BaseItemData* currentCar = nullptr;
  Ref<GameObject> currentCarGO;
  Ref<GameObject> currentCharGO;
  std::vector<Ref<GameObject>> carsPreloaded;
  std::vector<Ref<GameObject>> charsPreloaded;
  const BaseItemData* currentChar = nullptr;
};

/// Enters `Main` when the menu scene starts.
class MainMenuStateController : public Component {
  void Start() override;
};

}  // namespace sky

/*
 * Creates the models once, hidden, and from then on switches between them by activating one and
 * deactivating another. ChangeModels is the single way in for cars, characters and wheels, both
 * for the player's own items and for previews. It remembers the shown catalogue entry by address,
 * so a request for what is already shown costs nothing.
 */
#include "ui/garage/MainMenuInstance.h"

#include <fmt/format.h>

#include <utility>

#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarAddOns.h"
#include "gameplay/vehicles/CarConditionController.h"
#include "gameplay/vehicles/ItemModels.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "ui/garage/Rotation.h"
#include "ui/garage/StateDrivenCameraController.h"

namespace sky {
namespace {

constexpr float TURN_BACK_SECONDS = 0.5f;

std::vector<Ref<GameObject>> Preload(const auto& items, Transform& parent) {
  // Kinematic, so that physics does not move a model while it stands in the showroom.
  const auto park = [](GameObject& model) {
    model.Require<Rigidbody>().SetKinematic(true);
    model.SetActive(false);
  };
  std::vector<Ref<GameObject>> models;
  for (const BaseItemData& item : items) {
    // An item without a model is left out, so positions here need not match the catalogue's, and
    // models are looked up by id.
    if (GameObject* model = InstantiateItem(item.itemType, item.id, parent.GetObject(), park)) models.push_back(model);
  }
  return models;
}

}  // namespace

void MainMenuInstance::Awake() {
  // The first one to wake keeps the place; a later one does not replace it.
  if (!instance) instance = this;
}

void MainMenuInstance::Start() {
  PreloadItems();
  ShowSelectedItems();
}

void MainMenuInstance::PreloadItems() {
  const GameDataManager& catalogue = *GameDataManager::Instance();
  carsPreloaded = Preload(catalogue.GetCarData().itemDatas, *carContainer);
  charsPreloaded = Preload(catalogue.GetCharData().itemDatas, *charContainer);
}

void MainMenuInstance::ShowSelectedItems() {
  const GameDataManager& catalogue = *GameDataManager::Instance();
  const UserDataManager& progress = *UserDataManager::Instance();
  for (const BaseItemData* item : {catalogue.GetItemData(ItemType::Car, progress.GetCurrentCar()),
                                   catalogue.GetItemData(ItemType::Character, progress.GetCurrentCharacter())}) {
    if (item) ChangeModels(*item);
  }
}

void MainMenuInstance::ChangeModels(const BaseItemData& item) {
  // The exchange stores the new item and returns the old. With car A shown, asking for B stores B,
  // sees A and swaps the models; asking for B again sees B and falls through without effect.
  if (item.itemType == ItemType::Car && std::exchange(currentCar, &item) != &item) {
    // Has to run before ShowCar, which overwrites the reference to the old model.
    DeleteCurrentModel(item);
    ShowCar(item.id);
  } else if (item.itemType == ItemType::Character && std::exchange(currentChar, &item) != &item) {
    DeleteCurrentModel(item);
    ShowCharacter(item.id);
  } else if (item.itemType == ItemType::Wheel) {
    // Wheels go on whichever car is shown, so there must be one. No wheel is remembered here, and
    // the same one can be set again.
    currentCarGO->Require<CarWheelChangeController>().SetWheels(item.id);
  }
}

void MainMenuInstance::DeleteCurrentModel(const BaseItemData& item) {
  if (item.itemType == ItemType::Car && currentCarGO) currentCarGO->SetActive(false);
  if (item.itemType == ItemType::Character && currentCharGO) currentCharGO->SetActive(false);
}

void MainMenuInstance::ShowCar(int id) {
  // If no model has this id the reference stays empty, and the old model is already hidden, so no
  // car is shown.
  currentCarGO = FindItem(carsPreloaded, id);
  if (!currentCarGO) return Log::Warning(fmt::format("Cannot find car with id {}", id));
  currentCarGO->SetActive(true);
  // Under a set that is switched off the car has not woken yet, and restores its wheels itself when it starts.
  if (currentCarGO->IsActive()) currentCarGO->Require<CarConditionController>().LoadWheel();
  currentCarGO->Find("Car/Model/fake_shadow")->SetActive(false);
  currentCarGO->GetTransform().SetLocalPosition({});
  currentCarGO->GetTransform().SetLocalScale(Vec3(1));
}

void MainMenuInstance::ShowCharacter(int id) {
  currentCharGO = FindItem(charsPreloaded, id);
  if (!currentCharGO) return Log::Warning(fmt::format("Cannot find character with id {}", id));
  currentCharGO->SetActive(true);
  currentCharGO->Require<Collider>().SetEnabled(false);
}

void MainMenuInstance::PresentCar() {
  GaraCameraController->ChangeState(Constant::CarGaraCamera);
  Tweens::LocalRotate(*container, {}, TURN_BACK_SECONDS);
  // Rotation turns its target every frame and would work against the tween.
  containerRotationController->SetEnabled(false);
}

void MainMenuStateController::Start() {
  GameStateManager::Main(false);
  // Needs only the instance, the camera and the turntable, not the models, so it may run before or
  // after the showroom's own Start.
  MainMenuInstance::instance->PresentCar();
  Time::SetScale(1);
}

}  // namespace sky

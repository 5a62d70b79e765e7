/*
 * Sets out cars at the slots and keeps track of which may be driven. SpawnCars sorts the catalogue
 * into owned and locked ids, parks a few random locked cars for trying, then fills the remaining
 * slots with the owned ones. Cars in playableCars can be driven, saved and loaded; a try car joins
 * them when its rewarded ad succeeds. The special-city manager replaces this with the current car
 * alone, at a random slot.
 */
#include "gameplay/vehicles/CarsManager.h"

#include "ads/AdsManager.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarAddOns.h"
#include "gameplay/vehicles/CarComponents.h"
#include "gameplay/vehicles/CarConditionController.h"
#include "gameplay/vehicles/CharactersManager.h"
#include "gameplay/vehicles/DriveVehicle.h"
#include "gameplay/vehicles/ItemModels.h"
#include "platform/core/Random.h"

namespace sky {
namespace {

constexpr size_t FIRST_TRY_SLOT = 3;
constexpr size_t TRY_CAR_COUNT = 2;

}  // namespace

void CarsManager::Awake() {
  instance = this;
  GetObject().SetParent(nullptr);
}

void CarsManager::SpawnCars() {
  for (const CarItemData& item : GameDataManager::Instance()->GetCarData().itemDatas) {
    (UserDataManager::Instance()->IsItemUnlocked(item) ? idCarsUnlocked : idCarsNotUnlocked).push_back(item.id);
  }
  // Goes first because it removes the slots it uses from carSlots; the owned cars then fill what
  // is left by index.
  SpawnTryCars();
  for (size_t i = 0; i < idCarsUnlocked.size(); ++i) {
    if (GameObject* car = PlaceItem(ItemType::Car, idCarsUnlocked[i], GetObject(), carSlots, i))
      playableCars.push_back(car);
  }
}

void CarsManager::SpawnTryCars() {
  // A copy is shuffled, so idCarsNotUnlocked keeps the order of the catalogue.
  std::vector<int> ids = idCarsNotUnlocked;
  Random::Game().Shuffle(ids);
  ids.resize(std::min(ids.size(), TRY_CAR_COUNT));
  for (const int id : ids) {
    GameObject* car = PlaceItem(ItemType::Car, id, GetObject(), carSlots, FIRST_TRY_SLOT);
    if (!car) continue;
    car->Require<CarAdsController>().ActiveAdsGO(true);
    tryCars.push_back(car);
    // Removing the slot moves the next one to the same index. Of slots 0 to 5, two try cars take 3
    // and 4, which leaves 0, 1, 2 and 5.
    carSlots.erase(carSlots.begin() + FIRST_TRY_SLOT);
  }
}

bool CarsManager::IsCarPlayable(int id) const {
  const GameObject* car = FindItem(playableCars, id);
  return car && car->IsActiveSelf();
}

void CarsManager::TryCar(int id) {
  const auto onResult = [this, id](AdEvent event, AdType) {
    // Looked up by id when the ad reports back, not held as a pointer while it runs.
    GameObject* car = FindItem(tryCars, id);
    if (event != AdEvent::ShowSuccess || !car) return;
    // Done before the check for driving, so the car stays playable even if the character does not
    // get in now.
    playableCars.push_back(car);
    car->Require<CarAdsController>().ActiveAdsGO(false);
    // In the moment before the ad covered the screen the character may have walked on, or into another car.
    if (GameControl::instance->driving) return;
    CharactersManager::instance->selectedCharacter->Require<DriveVehicle>().SetCarComponents(
        car->Require<CarComponents>());
    GameControl::instance->GetInVehicle();
  };
  AdsManager::ShowVideoReward(WhileAlive(onResult), "TryCar", "default");
}

void CarsManager::SaveCarsCondition() {
  for (const Ref<GameObject>& car : playableCars) {
    if (auto* condition = car->Get<CarConditionController>()) {
      condition->SaveMesh();
      condition->SaveWheel();
    }
  }
}

void CarsManager::LoadCarsCondition() {
  for (const Ref<GameObject>& car : playableCars) {
    if (auto* condition = car->Get<CarConditionController>()) {
      // The order matters: LoadMesh walks the list that InitMeshData builds.
      condition->InitMeshFilter();
      condition->InitMeshData();
      condition->LoadMesh();
      condition->LoadWheel();
    }
  }
}

void CarsSpecialCityManager::SpawnCars() {
  const int slot = Random::Game().Index(carSlots.size());
  currentCar = PlaceItem(ItemType::Car, UserDataManager::Instance()->GetCurrentCar(), GetObject(), carSlots, slot);
  if (!currentCar) return;
  carSpawnPosition = carSlots[slot];
  // The character is seated in it before its own start hook runs, and getting in shows the damage it was saved with.
  if (auto* condition = currentCar->Get<CarConditionController>()) condition->RestoreCondition();
}

}  // namespace sky

/*
 * Places the player's characters at the slots and, in the special city, selects one, starts play
 * and seats it in the spawned car. Place is the step both spawners share; it fills
 * playableCharacters, from which GetCharacter serves the rest.
 */
#include "gameplay/vehicles/CharactersManager.h"

#include "framework/GameStateManager.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/modes/GameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarComponents.h"
#include "gameplay/vehicles/CarsManager.h"
#include "gameplay/vehicles/DriveVehicle.h"
#include "gameplay/vehicles/ItemModels.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {

void CharactersManager::Awake() {
  instance = this;
  GetObject().SetParent(nullptr);
}

void CharactersManager::SpawnCharacter() {
  for (const CharacterItemData& item : GameDataManager::Instance()->GetCharData().itemDatas) {
    if (UserDataManager::Instance()->IsItemUnlocked(item)) Place(item.id);
  }
}

void CharactersManager::Place(int id) {
  // The size of the list is the next free slot, so a character that could not be placed leaves its
  // slot to the next one.
  GameObject* character = PlaceItem(ItemType::Character, id, GetObject(), characterSlots, playableCharacters.size());
  if (character) playableCharacters.push_back(character);
}

void CharacterSpecialCityManager::SpawnCharacter() {
  Place(UserDataManager::Instance()->GetCurrentCharacter());
  if (playableCharacters.empty()) return;
  selectedCharacter = GetCharacter(0);
  // Play starts before the character gets in, because SetRepairStatus returns without showing
  // anything outside play or a revive.
  Play();

  const auto* cars = CarsManager::instance.As<CarsSpecialCityManager>();
  // Without a special-city car the character stays on foot, with play already started.
  if (!cars || !cars->CurrentCar()) return;
  selectedCharacter->Require<DriveVehicle>().SetCarComponents(cars->CurrentCar()->Require<CarComponents>());
  GameControl::instance->GetInVehicle();
}

void CharacterSpecialCityManager::Play() {
  UIGamePlayManager::Instance->ActivePlayer(GetCharacter(0));
  GameStateManager::Play();
  GameManager::Instance->charName = GetCharacter(0).name;
}

}  // namespace sky

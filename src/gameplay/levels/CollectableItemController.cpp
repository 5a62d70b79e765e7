/*
 * Handles the player's contact with pickups, breakable props and props that reset themselves. The
 * pickup overrides add their own reward or popup and then run the base CollectedAction, which
 * hides the item, plays the effect and raises OnCollected. A resetting prop records its poses in
 * Awake, and each hit restarts a count-down whose end puts them back.
 */
#include "gameplay/levels/CollectableItemController.h"

#include "framework/GameStateManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/vehicle/CarController.h"
#include "ui/hud/UISPCityGamePlayManager.h"

namespace sky {

void CollectableItemController::CollectedAction() {
  item->SetActive(false);
  collider->SetEnabled(false);
  particle->GetObject().SetActive(true);
  particle->Play();
  OnCollected.Raise();
}

void ItemCollectableCoinController::CollectedAction() {
  UserDataManager::Instance()->UpdateUserCoin(Constant::COLLECTABLE_ITEM_COIN_VALUE);
  CollectableItemController::CollectedAction();
}

void ItemCollectableNitroController::CollectedAction() {
  // With no active car the nitro is skipped, but the pickup is still used up.
  if (CarController* car = PlayerVehicle::Active())
    car->SetNitro(car->Nitro() + Constant::COLLECTABLE_ITEM_NITRO_VALUE);
  CollectableItemController::CollectedAction();
}

void AdsItemCollectableCoinController::CollectedAction() {
  UISPCityGamePlayManager* display = UISPCityGamePlayManager::Current();
  // Closing the popup enters Play, which must not cut into the end of a session or into another popup.
  if (!display || GameStateManager::CurrentState() != GameState::Play || display->IsRewardPopupOpen()) return;
  // Switched off before the popup opens, so a second contact cannot ask for another. The early
  // return above leaves it on, so the chest can be tried again.
  collider->SetEnabled(false);
  display->ShowCoinRewardPopup(WhileAlive([this] { CollectableItemController::CollectedAction(); }));
}

void CrashAbleItemController::OnPlayerEnter() {
  collider->SetEnabled(false);
  CrashAction();
}

void RespawnableItemController::Awake() {
  GetObject().Visit([this](GameObject& object) {
    itemsOriginal.push_back({object.GetTransform(), object.GetTransform().GetPose()});
  });
}

void RespawnableItemController::OnActivatedEvent() {
  timeRespawn = Constant::TIME_RESPAWN_CRASHABLE_ITEM;
  isActivated = true;
}

void RespawnableItemController::Update() {
  // Time runs only while activated. A hit at 0 s and another at 10 s bring the items back at about
  // 25 s.
  if (!isActivated || (timeRespawn -= Time::Delta()) > 0) return;
  isActivated = false;
  RespawnItem();
}

void RespawnableItemController::RespawnItem() {
  for (const auto& [transform, pose] : itemsOriginal) {
    if (transform) transform->SetPose(pose);
  }
  for (const Ref<GameObject>& view : viewObjects) view->SetActive(true);
  timeRespawn = Constant::TIME_RESPAWN_CRASHABLE_ITEM;
  OnRespawn.Raise();
}

}  // namespace sky

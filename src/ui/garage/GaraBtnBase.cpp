/*
 * Implements the action buttons of a garage list, which select, buy or unlock the item that
 * InitBtn handed over, or start play. The buying buttons check that the item is still locked, take
 * the payment, make it current and call UpdateUI so that the list chooses its button again. Unlock
 * progress is a countdown from the price: coins take it off in one go, rewarded ads one at a time.
 * Wheels follow the same scheme, but their progress belongs to a pair of car and wheel and so
 * depends on the car in the showroom.
 */
#include "ui/garage/GaraBtnBase.h"

#include <fmt/format.h>

#include <string>

#include "ads/AdsManager.h"
#include "framework/UIAnim.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarAddOns.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "startup/FirebaseEvent.h"
#include "startup/FirebaseManager.h"
#include "ui/CoinEvents.h"
#include "ui/ScreenParts.h"
#include "ui/UIInstance.h"
#include "ui/garage/GaraBuyItemController.h"
#include "ui/garage/GaraController.h"
#include "ui/garage/MainMenuInstance.h"

namespace sky {
namespace {

UserDataManager& Progress() { return *UserDataManager::Instance(); }

const BaseItemData& ShowroomCar() { return *MainMenuInstance::instance->CurrentCar(); }

CarWheelChangeController& ShowroomWheels() {
  return MainMenuInstance::instance->CurrentCarGO()->Require<CarWheelChangeController>();
}

void MakeCurrent(const BaseItemData& item) {
  if (item.itemType == ItemType::Car) Progress().SetCurrentCar(item.id);
  if (item.itemType == ItemType::Character) Progress().SetCurrentCharacter(item.id);
  if (item.itemType == ItemType::Wheel) ShowroomWheels().SetUserWheels(item.id);
}

// Ownership of the car comes first: wheels cannot be unlocked for a car that is only being looked
// at.
bool CanUnlockWheel(const BaseItemData& wheel) {
  return Progress().IsItemUnlocked(ShowroomCar()) && !Progress().IsWheelUnlocked(ShowroomCar(), wheel.id);
}

}  // namespace

void GaraBtnBase::InitBtn(const BaseItemData& item) {
  // Unbinding first keeps one tap from acting twice when InitBtn runs again on a visible button.
  // Only the item's address is kept below, so the item must outlive that use.
  Unbind(*this, {btn});
  btn->onClick.Subscribe(this, &GaraBtnBase::OnclickAction);
  itemData = &item;
}

void GaraBtnBase::OnDisable() {
  Unbind(*this, {btn});
  itemData = nullptr;
}

void GaraBtnBase::UpdateUI() {
  garaBuyItemController->UpdateButtonsUI();
  garaBuyItemController->UpdateItemsUI();
}

void GaraBtnSelectController::OnclickAction() {
  MakeCurrent(*itemData);
  UpdateUI();
}

// It appears where Buy or Select has just been, under the second half of a double tap.
void GaraBtnSelectedController::OnEnable() {
  constexpr float DOUBLE_TAP_SECONDS = 0.3f;
  RectOf(*this).isLocked = true;
  // An unlock left over from an earlier enable would cut the new lock short: shown at 0 s and
  // again at 0.2 s, the button would open at 0.3 s instead of 0.5 s.
  CancelDelayedCalls();
  DelayUnscaled(DOUBLE_TAP_SECONDS, [this] { RectOf(*this).isLocked = false; });
}

void GaraBtnSelectedController::OnclickAction() {
  MainMenuInstance::instance->ActiveGarage(false);
  FirebaseManager::LogEvent(FirebaseEvent::SCREEN_HOME_CLICK_EVENT,
                            {{FirebaseEvent::BUTTON_PARAM, FirebaseEvent::PLAY_VALUE}});
}

void GaraBtnUnlockCoinController::InitBtn(const BaseItemData& item) {
  GaraBtnBase::InitBtn(item);
  amountRequires->SetText(std::to_string(item.unlockPrice));
}

void GaraBtnUnlockCoinController::OnclickAction() {
  const BaseItemData& item = *itemData;
  if (Progress().IsItemUnlocked(item) || !Progress().IsEnoughCoin(item.unlockPrice)) return;
  CoinEvents::ReportSpent(item.unlockPrice, item.itemType == ItemType::Car
                                                ? FirebaseEvent::CURRENCY_POSITION_UNLOCK_CAR_VALUE
                                                : FirebaseEvent::CURRENCY_POSITION_UNLOCK_CHARACTER_VALUE);
  MakeCurrent(item);
  // The whole price comes off the remaining amount in one step, and the balance falls by the same
  // sum. UpdateUI follows last so that it reads the new values.
  Progress().UpdateUserItemCurrentUnlockAmount(item, -item.unlockPrice);
  Progress().UpdateUserCoin(-item.unlockPrice);
  UpdateUI();
}

void GaraBtnUnlockAdsController::InitBtn(const BaseItemData& item) {
  GaraBtnBase::InitBtn(item);
  // With a price of 5 and 3 ads missing this reads "2/5"; without a record all 5 are missing and
  // it reads "0/5".
  amountRequires->SetText(fmt::format("{}/{}", item.unlockPrice - MissingAds(item), item.unlockPrice));
}

int GaraBtnUnlockAdsController::MissingAds(const BaseItemData& item) const {
  const UserItemBaseData* record = Progress().GetUserItemData(item.itemType, item.id);
  return record ? record->currentUnlockAmount : item.unlockPrice;
}

void GaraBtnUnlockAdsController::OnclickAction() {
  if (Progress().IsItemUnlocked(*itemData)) return;
  // The item itself is captured, not itemData, which OnDisable clears if the garage closes while
  // the ad runs.
  WatchAd([this, &item = *itemData] {
    Progress().UpdateUserItemCurrentUnlockAmount(item, -1);
    if (!Progress().IsItemUnlocked(item)) return;
    MakeCurrent(item);
    // The player may have left the garage, which put the old item back on the turntable.
    if (MainMenuInstance::instance && !garaBuyItemController->IsActiveAndEnabled())
      MainMenuInstance::instance->ChangeModels(item);
  });
}

void GaraBtnUnlockAdsController::WatchAd(Action reward) {
  const auto pay = [this, reward = std::move(reward)](AdEvent event, AdType) {
    // Events other than ShowSuccess pay nothing. The list is refreshed after the reward has
    // changed the progress, and only if it is still on screen.
    if (event != AdEvent::ShowSuccess) return;
    reward();
    if (garaBuyItemController->IsActiveAndEnabled()) UpdateUI();
  };
  AdsManager::ShowVideoReward(WhileAlive(pay), "UnlockItemByAds");
}

void GaraBtnUnlockLevelController::InitBtn(const BaseItemData& item) {
  GaraBtnBase::InitBtn(item);
  // The stored level counts from zero, so 4 is shown as "Unlock level 5".
  amountRequires->SetText(fmt::format("Unlock level {}", item.unlockPrice + 1));
}

void GaraBtnUnlockLevelController::OnclickAction() {
  garaBuyItemController->Require<UIAnim>().Hide();
  garaBuyItemController->Require<GaraController>().ClosePopup();
  UIInstance::instance->UISelectMode->Show();
}

void GaraBtnUnlockWheelByCoinController::OnclickAction() {
  const BaseItemData& wheel = *itemData;
  // The type check keeps the id of a car or character from being recorded as a wheel id.
  if (wheel.itemType != ItemType::Wheel || !CanUnlockWheel(wheel) || !Progress().IsEnoughCoin(wheel.unlockPrice))
    return;
  CoinEvents::ReportSpent(wheel.unlockPrice, FirebaseEvent::CURRENCY_POSITION_UNLOCK_WHEEL_VALUE);
  MakeCurrent(wheel);
  Progress().UpdateWheelCurrentUnlockAmount(ShowroomCar(), wheel.id, -wheel.unlockPrice);
  Progress().UpdateUserCoin(-wheel.unlockPrice);
  UpdateUI();
}

// The inherited InitBtn calls this override, so its label shows the ads watched for this wheel on
// this car.
int GaraBtnUnlockWheelByAdsController::MissingAds(const BaseItemData& item) const {
  const UserWheelData* record = Progress().GetWheelByCar(ShowroomCar(), item.id);
  return record ? record->currentUnlockAmount : item.unlockPrice;
}

void GaraBtnUnlockWheelByAdsController::OnclickAction() {
  if (!CanUnlockWheel(*itemData)) return;
  // Car, wheel and changer are fixed at the tap, because the showroom may hold another car by the
  // time the ad pays. For the same reason SetCarWheel is used below in place of MakeCurrent, which
  // would ask the showroom again.
  WatchAd([this, &car = ShowroomCar(), &wheel = *itemData, changer = Ref(ShowroomWheels())] {
    Progress().UpdateWheelCurrentUnlockAmount(car, wheel.id, -1);
    if (!Progress().IsWheelUnlocked(car, wheel.id)) return;
    Progress().SetCarWheel(car.id, wheel.id);
    // The player may have left the list, which took the previewed wheel off.
    if (changer && !garaBuyItemController->IsActiveAndEnabled()) changer->SetWheels(wheel.id);
  });
}

}  // namespace sky

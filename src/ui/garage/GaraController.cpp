/*
 * Drives the garage screen: each tab moves the showroom camera, rebuilds the item list and marks
 * itself. The list answers with OnItemChanged, which puts the item's model in the showroom and
 * decides whether it can be customized. Coins for the rewarded ad are paid from the ad's callback,
 * not from the tap.
 */
#include "ui/garage/GaraController.h"

#include <string>

#include "ads/AdmobNativeUI.h"
#include "ads/AdsManager.h"
#include "gameplay/Constant.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "startup/AdsSplashController.h"
#include "ui/FlyingCoins.h"
#include "ui/ScreenParts.h"
#include "ui/garage/GaraBuyItemController.h"
#include "ui/garage/MainMenuInstance.h"
#include "ui/garage/Rotation.h"
#include "ui/garage/StateDrivenCameraController.h"

namespace sky {
namespace {

constexpr int REWARD_ICONS = 5;
constexpr float ICON_STAGGER = 0.2f;  // seconds

StateDrivenCameraController& Views() { return *MainMenuInstance::instance->GaraCameraController; }

}  // namespace

void GaraController::OnEnable() {
  // Views() dereferences the showroom unchecked, so nothing is bound without one.
  if (!MainMenuInstance::instance) return;
  rewardTxt->SetText("+" + std::to_string(Constant::GARA_REWARD_BTN));
  // Must come before GotoCar(true): building the list raises OnItemChanged for the player's
  // current car, and the customize button is set from that event.
  buyController->OnItemChanged.Subscribe(this, &GaraController::OnItemChanged);
  btnReward->onClick.Subscribe(this, &GaraController::Reward);
  btnBack->onClick.Subscribe(this, &GaraController::ClosePopup);
  btnCar->onClick.Subscribe(this, [this] { GotoCar(false); });
  btnCharacter->onClick.Subscribe(this, &GaraController::GoToCharacter);
  GotoCar(true);
  if (!*AdsSplashController::IsShowing) LoadNativeAds();
}

// Also when the showroom has gone first: the screen outlives it, and would be bound twice on the next visit.
void GaraController::OnDisable() {
  buyController->OnItemChanged.Unsubscribe(this);
  Unbind(*this, {btnReward, btnBack, btnCar, btnCharacter});
}

// With `force` the list is built even if the camera already stands at the car view, as it does
// after PresentCar. Without it, a tap on the open tab changes nothing.
void GaraController::GotoCar(bool force) {
  if (!force && Views().GetCurrentState() == Constant::CarGaraCamera) return;
  Views().ChangeState(Constant::CarGaraCamera);
  buyController->ChangeBuyType(ItemType::Car, GameDataManager::Instance()->GetCarData().itemDatas);
  MarkTab(true);
}

void GaraController::GoToCharacter() {
  if (Views().GetCurrentState() == Constant::CharacterGaraCamera) return;
  Views().ChangeState(Constant::CharacterGaraCamera);
  buyController->ChangeBuyType(ItemType::Character, GameDataManager::Instance()->GetCharData().itemDatas);
  MarkTab(false);
}

void GaraController::MarkTab(bool isCarTab) const {
  ChangeBtnImage(*btnCarBG, *btnCarIcon, *btnCarTxt, isCarTab);
  ChangeBtnImage(*btnCharacterBG, *btnCharacterIcon, *btnCharacterTxt, !isCarTab);
}

void GaraController::ChangeBtnImage(Image& btnBG, Image&, Text&, bool isSelected) const {
  btnBG.SetSprite(isSelected ? selectedBG : unSelectedBG);
}

void GaraController::ClosePopup() {
  Views().ChangeState(Constant::defaultMainMenuCamera);
  // Browsing may have left a car or character on show that the player has not selected; this puts
  // the selected ones back.
  MainMenuInstance::instance->ShowSelectedItems();
  // PresentCar switches the turntable off, so it has to be started again for the main menu.
  MainMenuInstance::instance->containerRotationController->SetEnabled(true);
}

void GaraController::LoadNativeAds() {
  nativeAdsFull->LoadAd();
  nativeMrec->LoadAd();
}

void GaraController::Reward() {
  const auto pay = [this](AdEvent event, AdType) {
    // Events other than a successful showing pay nothing.
    if (event != AdEvent::ShowSuccess) return;
    // The icons are only for show: 5 fly whatever the sum is, and the next line pays it in one go.
    SpawnIconMoney(btnReward->GetTransform().LocalPosition(), REWARD_ICONS);
    UserDataManager::Instance()->UpdateUserCoin(Constant::GARA_REWARD_BTN);
  };
  // `pay` captures this, so it is handed over wrapped in WhileAlive and not bare.
  AdsManager::ShowVideoReward(WhileAlive(pay), "GarageReward");
}

void GaraController::OnItemChanged(const BaseItemData& item) {
  // A locked car still gets its model shown below, as a preview, but not the customize button.
  // Characters never get the button.
  const bool isOwnCar = item.itemType == ItemType::Car && UserDataManager::Instance()->IsItemUnlocked(item);
  btnCustomize->GetObject().SetActive(isOwnCar);
  MainMenuInstance::instance->ChangeModels(item);
}

void GaraController::SpawnIconMoney(Vec3 startPosition, int amount) {
  FlyingCoins::Spawn(*this, iconMoneyPrefab, startPosition, target, amount, ICON_STAGGER);
}

std::array<Vec3, 3> GaraController::CalculatePath(Vec3 start, Vec3 end) { return FlyingCoins::Path(start, end); }

void BtnBackToGarageController::OnEnable() { backBtn->onClick.Subscribe(this, &BtnBackToGarageController::BackGara); }

void BtnBackToGarageController::OnDisable() { Unbind(*this, {backBtn}); }

void BtnBackToGarageController::BackGara() {
  // A tap without a showroom does nothing.
  if (MainMenuInstance::instance) MainMenuInstance::instance->ActiveGarage(true);
}

}  // namespace sky

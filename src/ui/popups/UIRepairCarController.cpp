/*
 * Runs the repair offer from opening to answer. Opening shows the price and holds the close button
 * back for a while. Paying with coins repairs and charges here, while the ad route is left to
 * `GameManager`. Each accepted answer goes through `Hide`, which also stops the pending close
 * button.
 */
#include "ui/popups/UIRepairCarController.h"

#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/Constant.h"
#include "gameplay/modes/GameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarComponents.h"
#include "platform/vehicle/CarController.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/ScreenParts.h"

namespace sky {
namespace {

// Seconds.
constexpr float CLOSE_BUTTON_DELAY = 3;
constexpr float NOTICE_FADE = 2;

RepairState PlayerRepairState() {
  const CarController* car = PlayerVehicle::Active();
  // Without an active car the answer is `None`, so `ShowIfDamaged` offers nothing.
  return car ? car->Require<CarComponents>().CurrentRepairState() : RepairState::None;
}

}  // namespace

void UIRepairCarController::Show() { uiAnim->Show(); }

void UIRepairCarController::ShowInPlay() {
  // Asking for `IsHide` keeps a second request from restarting a popup that is open or still
  // moving.
  if (GameStateManager::CurrentState() == GameState::Play && uiAnim->Status() == UIAnimStatus::IsHide) Show();
}

void UIRepairCarController::ShowIfDamaged() {
  if (PlayerRepairState() != RepairState::None) ShowInPlay();
}

void UIRepairCarController::Hide() {
  _tweenActiveBtnClose.Cancel();
  uiAnim->Hide();
}

void UIRepairCarController::OnEnable() {
  btnCash->onClick.Subscribe(this, &UIRepairCarController::ActionCash);
  btnAds->onClick.Subscribe(this, &UIRepairCarController::ActionAds);
  btnClose->onClick.Subscribe(this, &UIRepairCarController::ActionClose);
  ActiveBtnClose();
  SetPriceText();
  // The notice stays off until a purchase is refused.
  _canvasGroupController->GetObject().SetActive(false);
}

void UIRepairCarController::OnDisable() { Unbind(*this, {btnCash, btnAds, btnClose}); }

void UIRepairCarController::ActionCash() {
  UserDataManager& progress = *UserDataManager::Instance();
  // A refusal leaves the popup open and the coins untouched, so the ad can still be chosen.
  if (!progress.IsEnoughCoin(*Constant::COIN_REPAIR)) return ShowToastNotEnoguhMoney();
  Hide();
  GameManager::Instance->RepairCarWithoutAds();
  // The balance takes a signed change: a price of 500 is passed as -500.
  progress.UpdateUserCoin(-*Constant::COIN_REPAIR);
}

void UIRepairCarController::ActionAds() {
  GameManager::Instance->RepairCar();
  Hide();
}

void UIRepairCarController::ActionClose() {
  Hide();
  // A car that still drives on three wheels has not been given up.
  if (PlayerRepairState() == RepairState::Alert) GameManager::Instance->DeniedRepair();
}

void UIRepairCarController::SetPriceText() { priceTxt->SetText(std::to_string(*Constant::COIN_REPAIR)); }

void UIRepairCarController::ActiveBtnClose() {
  btnClose->GetObject().SetActive(false);
  // Drops a timer left from an earlier opening. One started a second before this opening would
  // otherwise bring the button up after two seconds instead of three.
  _tweenActiveBtnClose.Cancel();
  _tweenActiveBtnClose = DelayUnscaled(CLOSE_BUTTON_DELAY, [this] { btnClose->GetObject().SetActive(true); });
}

void UIRepairCarController::ShowToastNotEnoguhMoney() {
  // `OnEnable` switched the notice's object off, so it has to be active again before the fade can
  // be seen.
  _canvasGroupController->GetObject().SetActive(true);
  _canvasGroupController->DoFadeAlpha(1, 0, NOTICE_FADE);
}

}  // namespace sky

/*
 * Runs the paint and wheel panels as previews on the shown car. Opening a panel takes hold of that
 * car's colour or wheel controller, choices go straight to the model, and Back restores what the
 * controller has as the user's. The paint controls are bound only once their panel is fully in,
 * and released when it is fully out.
 */
#include "ui/garage/UICustomizeController.h"

#include "gameplay/Constant.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarAddOns.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/Text.h"
#include "ui/ScreenParts.h"
#include "ui/garage/GaraBuyItemController.h"
#include "ui/garage/MainMenuInstance.h"
#include "ui/garage/StateDrivenCameraController.h"

namespace sky {
namespace {

constexpr float NOTICE_SECONDS = 1;

MainMenuInstance& Showroom() { return *MainMenuInstance::instance; }

// Counts a panel that is still coming in, so Back closes it even before its animation ends.
bool IsUp(const UIAnim& panel) {
  return panel.Status() == UIAnimStatus::IsShowing || panel.Status() == UIAnimStatus::IsShow;
}

}  // namespace

void UICustomizeController::OnEnable() {
  btnBack->onClick.Subscribe(this, &UICustomizeController::ActionBtnBack);
  btnPaint->onClick.Subscribe(this, &UICustomizeController::ActionBtnPaint);
  btnWheel->onClick.Subscribe(this, &UICustomizeController::ActionBtnWheel);
  uiPaint->OnAnimStatusChanged.Subscribe(this, &UICustomizeController::OnUIPaintAnimChanged);
}

void UICustomizeController::OnDisable() {
  Unbind(*this, {btnBack, btnPaint, btnWheel});
  uiPaint->OnAnimStatusChanged.Unsubscribe(this);
}

void UICustomizeController::OnUIPaintAnimChanged(UIAnimStatus status) {
  if (status != UIAnimStatus::IsShow && status != UIAnimStatus::IsHide) return;
  // Released first in both cases, so a repeated IsShow cannot bind the handlers twice.
  colorPicker->onColorChanged.Unsubscribe(this);
  Unbind(*this, {btnApply, btnNo, btnYes});
  if (status == UIAnimStatus::IsHide) return;
  colorPicker->onColorChanged.Subscribe(this, &UICustomizeController::OnPickerColorChanged);
  btnApply->onClick.Subscribe(this, &UICustomizeController::ApplyPaintCar);
  btnNo->onClick.Subscribe(this, &UICustomizeController::BtnNoAction);
  btnYes->onClick.Subscribe(this, &UICustomizeController::BtnYesAction);
  // The picker could be touched while it came in, and Yes saves what it holds.
  OnPickerColorChanged(colorPicker->GetColor());
}

void UICustomizeController::ActionBtnPaint() {
  _carColorController = Showroom().CurrentCarGO()->Require<CarColorController>();
  const Color shown = _carColorController->GetCarColor();
  colorPicker->SetColor(shown);
  // Makes the colour on the car the one that Back returns to, until a payment saves another.
  _carColorController->SaveUserColor(shown);
  Showroom().GaraCameraController->ChangeState(Constant::FreeLockPaintCamera);
  SwitchPanels(*uiBot, *uiPaint);
}

void UICustomizeController::OnPickerColorChanged(Color color) { _carColorController->SetCarColor(color); }

void UICustomizeController::BtnYesAction() {
  UserDataManager& progress = *UserDataManager::Instance();
  // Too few coins leave the confirm panel open and the colour unsaved.
  if (!progress.IsEnoughCoin(Constant::PAINT_PRICE)) return SayNotEnoughCoins();
  progress.UpdateUserCoin(-Constant::PAINT_PRICE);
  _carColorController->SaveUserColor(colorPicker->GetColor());
  uiConfirm->Hide();
}

void UICustomizeController::SayNotEnoughCoins() {
  // Further taps during the fade neither restart the notice nor stack a second one.
  if (notice.IsActive()) return;
  GameObject& text = txtNotEnoughtCoin->GetObject();
  // The last fade left the text transparent, so its colour is set afresh.
  txtNotEnoughtCoin->SetColor(WHITE);
  text.SetActive(true);
  notice = Tweens::Fade(*txtNotEnoughtCoin, 0, NOTICE_SECONDS).SetEase(Ease::InCubic).OnComplete([&text] {
    text.SetActive(false);
  });
}

void UICustomizeController::ActionBtnWheel() {
  SwitchPanels(*uiBot, *uiWheel);
  buyController->ChangeBuyType(ItemType::Wheel, GameDataManager::Instance()->GetWheelData().itemDatas);
  // Subscribed after the list is built, so the event that the build raises does not reach
  // OnWheelSelect.
  buyController->OnItemChanged.Subscribe(this, &UICustomizeController::OnWheelSelect);
  Showroom().GaraCameraController->ChangeState(Constant::WheelGaraCamera);
  _carWheelChanger = Showroom().CurrentCarGO()->Require<CarWheelChangeController>();
}

void UICustomizeController::OnWheelSelect(const BaseItemData& wheel) { Showroom().ChangeModels(wheel); }

void UICustomizeController::ActionBtnBack() {
  Showroom().GaraCameraController->ChangeState(Constant::CarGaraCamera);
  if (IsUp(*uiWheel)) {
    buyController->OnItemChanged.Unsubscribe(this);
    // Takes off a wheel that was only tried on. GetUserWheel is asked now and not when the panel
    // opened, so a change made meanwhile counts.
    _carWheelChanger->SetWheels(_carWheelChanger->GetUserWheel());
    SwitchPanels(*uiWheel, *uiBot);
  } else if (IsUp(*uiPaint)) {
    SwitchPanels(*uiPaint, *uiBot);
    // Gives back the last saved colour: the paid one after Yes, or else the one the car had when
    // the panel opened.
    _carColorController->SetCarColor(_carColorController->GetUserColor());
  } else {
    // With neither panel up, Back leaves this screen for the garage.
    SwitchPanels(*uiAnim, *uiGara);
  }
}

}  // namespace sky

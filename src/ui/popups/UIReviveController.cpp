/*
 * Drives the revive countdown shared by the season and jump popups. `OnEnable` fills the timer,
 * `Update` lets it run or holds it, and `OnTimerChanged` ends the game when it reaches zero. A
 * rewarded ad that succeeds while the count is still on takes the other way out, through
 * `OnRevived` and back to `Play`. `isCounting` decides between the two, and the derived classes
 * add their buttons and their own handling of each end.
 */
#include "ui/popups/UIReviveController.h"

#include <cmath>

#include "ads/AdsManager.h"
#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/Constant.h"
#include "gameplay/modes/JumpGameManager.h"
#include "gameplay/modes/LevelEvents.h"
#include "gameplay/modes/LevelFlow.h"
#include "platform/vehicle/CarController.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shell/ProcessController.h"
#include "ui/ScreenParts.h"

namespace sky {

void UIRevivePopup::Show() { uiAnim->Show(); }

void UIRevivePopup::Hide() {
  // Keeps `Update` from switching the timer on again, and makes a later ad result count for
  // nothing.
  isCounting = false;
  uiAnim->Hide();
}

void UIRevivePopup::OnEnable() {
  if (IsUISettingUp()) return;
  ShowMrecSoon(*this);
  timer->SetMaxValue(Constant::TIME_REVIVE);
  timer->SetCurrentValue(Constant::TIME_REVIVE);
  // Subscribed after the timer has been filled, so that setting its values does not run
  // `OnTimerChanged` for this opening.
  timer->onChange.Subscribe(this, &UIRevivePopup::OnTimerChanged);
  isCounting = true;
  btnRevive->GetObject().SetActive(true);
  btnRevive->onClick.Subscribe(this, &UIRevivePopup::ListenerRevive);
  OnOpened();
}

void UIRevivePopup::Update() {
  // From the tap on Revive until the ad has answered, so that a paid revive never follows a game over.
  timer->isActive = isCounting && !AdsManager::IsAdShowing();
}

void UIRevivePopup::OnDisable() {
  timer->onChange.Unsubscribe(this);
  Unbind(*this, {btnRevive});
}

void UIRevivePopup::OnTimerChanged(float value) {
  // Rounds up, so 4.2 seconds reads 5 and 0 appears only when the time is really up. A value that
  // overshoots below zero is shown as 0.
  currentTxt->SetText(std::to_string(std::max(static_cast<int>(std::ceil(value)), 0)));
  if (value > 0) return;
  // Cleared before the game over, so that neither the next `Update` nor an ad result can carry on
  // with this count.
  timer->isActive = isCounting = false;
  if (LevelFlow::CountFailure()) LevelFlow::AskForEndOfLevelAd("GameOver");
  GameStateManager::GameOver();
  btnRevive->GetObject().SetActive(false);
  OnTimeUp();
}

void UIRevivePopup::ListenerRevive() {
  const auto onResult = [this](AdEvent event, AdType) {
    // Any other event leaves the popup open and the count resumes. A success after the popup was
    // hidden or the time ran out revives nobody.
    if (event != AdEvent::ShowSuccess || !isCounting) return;
    Hide();
    OnRevived();
    // `Play` comes last, when the mode has already done its part in `OnRevived`.
    GameStateManager::Play();
  };
  AdsManager::ShowVideoReward(WhileAlive(onResult), "Revive", "default");
}

void UIReviveController::OnOpened() {
  // Both buttons stay hidden during the count and return in `OnTimeUp`.
  SetShown(false, {btnRestart, btnHome});
  btnRestart->onClick.Subscribe(this, &UIReviveController::ListenerRestart);
  btnHome->onClick.Subscribe(this, &UIReviveController::ListenerHome);
}

void UIReviveController::OnDisable() {
  UIRevivePopup::OnDisable();
  Unbind(*this, {btnRestart, btnHome});
  if (GameManager::Instance) AdsManager::HideMrec();
}

void UIReviveController::OnRevived() {
  GameManager& game = *GameManager::Instance;
  game.AddAmountRespawn();
  game.RespawnCar();
  game.RepairCarWithoutAds();
}

void UIReviveController::OnTimeUp() {
  SetShown(true, {btnRestart, btnHome});
  // There may be no active car by now.
  if (CarController* car = PlayerVehicle::Active()) car->SetEngineRunning(false);
  LevelEvents::ReportFailed();
}

void UIReviveController::ListenerRestart() {
  Hide();
  GameStateManager::Restart();
  LevelFlow::EndRun();
  LevelFlow::ReloadRampLevel();
}

void UIReviveController::ListenerHome() {
  Hide();
  LevelFlow::LoadMainMenu();
}

void UIReviveJumpModeController::OnOpened() {
  constexpr float SKIP_DELAY = 2;  // seconds
  btnSkip->GetObject().SetActive(false);
  btnSkip->onClick.Subscribe(this, &UIReviveJumpModeController::ListenerSkip);
  skipReveal = DelayUnscaled(SKIP_DELAY, [this] { btnSkip->GetObject().SetActive(true); });
}

void UIReviveJumpModeController::OnDisable() {
  UIRevivePopup::OnDisable();
  Unbind(*this, {btnSkip});
  // A popup closed within the two seconds must not have Skip revealed afterwards.
  skipReveal.Cancel();
}

void UIReviveJumpModeController::OnRevived() {
  AdsManager::HideMrec();
  GameManager::ActiveControlCar(true);
  // Sets the clock and does not add to it: with 4 seconds left and a bonus of 10, play goes on
  // with 10.
  if (auto* game = JumpGameManager::Current()) game->counterTime = Constant::REVIVE_TIME_BONUS;
}

void UIReviveJumpModeController::ListenerSkip() {
  if (AdsManager::IsAdShowing()) return;
  AdsManager::HideMrec();
  Hide();
  // Skipping goes straight to the game over, without the failure count and ad request that
  // `OnTimerChanged` makes when time runs out.
  GameStateManager::GameOver();
}

}  // namespace sky

/*
 * Adds the season level's own parts to the shared display. Game states drive it: Play reveals the
 * main mission's progress, and WaitComplete slides the display out. Calls from outside bring up
 * toasts, the checkpoint banner and the wrong-way alert.
 */
#include "ui/hud/UIRampGamePlayManager.h"

#include "gameplay/modes/GameManager.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/widgets/Graphic.h"
#include "ui/hud/EventsShowerController.h"
#include "ui/hud/PlayControls.h"

namespace sky {
namespace {

// Seconds.
constexpr float BANNER_SLIDE = 0.2f;
constexpr float BANNER_HOLD = 0.5f;
constexpr float WRONG_WAY_BLINK = 2;

}  // namespace

void UIRampGamePlayManager::Start() {
  UIGamePlayManager::Start();
  ParkBanner();
}

void UIRampGamePlayManager::OnGameStateChanged(GameState current, GameState, const std::any&) {
  if (current == GameState::WaitComplete) HideUI();
  // Entering Play again is harmless, since it only activates what is already active.
  if (current == GameState::Play)
    ShowMainMissionProgress(GameManager::Instance->CurrentLevelData().mainMission.missionType);
}

void UIRampGamePlayManager::ShowEvent(SubMissionGameData::ESubMissionType missionType, float value) {
  eventsShowerController->ShowContent(missionType, value);
}

void UIRampGamePlayManager::ParkBanner() {
  // Pivoted on its left, the banner at minus its own width ends exactly at the left edge, just out
  // of view.
  checkPointImg->SetAnchoredPosition({-checkPointImg->Size().x, checkPointImg->AnchoredPosition().y});
}

// Slides in, holds in the middle and leaves on the right. With a span of 1000 and a banner of 400,
// x goes from -400 to (1000 - 400) / 2 = 300, then to 1000.
void UIRampGamePlayManager::ShowCheckPointVfx() {
  const float span = RectOf(*uiControlCar).Size().x;
  const auto slideTo = [this](float x) {
    return Tweens::AnchorPosX(*checkPointImg, x, BANNER_SLIDE).SetEase(Ease::Linear);
  };
  ParkBanner();
  slideTo((span - checkPointImg->Size().x) / 2).OnComplete([this, slideTo, span] {
    // slideTo and span are captured by value, because this runs long after the method has
    // returned.
    DelayUnscaled(BANNER_HOLD, [slideTo, span] { slideTo(span); });
  });
}

void UIRampGamePlayManager::ShowWrongWayAlertVfx() {
  wrongWayAlertContainer->SetActive(true);
  for (const Ref<Graphic>& part : {wrongWayText, warningIcon}) {
    Tweens::Fade(*part, 0, WRONG_WAY_BLINK).SetEase(Ease::Linear).SetLoops(LOOP_FOREVER);
  }
  // The repair warning gives way to this alert until HideWrongWayAlertVfx brings its object back.
  repairWarningController->GetObject().SetActive(false);
}

void UIRampGamePlayManager::HideWrongWayAlertVfx() {
  wrongWayAlertContainer->SetActive(false);
  for (const Ref<Graphic>& part : {wrongWayText, warningIcon}) {
    // The endless fades must stop before white is set, which undoes the transparency they left.
    Tweens::Kill(*part);
    part->SetColor(WHITE);
  }
  repairWarningController->GetObject().SetActive(true);
}

// Other mission types have no progress widget here, so nothing appears for them.
void UIRampGamePlayManager::ShowMainMissionProgress(MainMissionGameData::EMainMissionType missionType) {
  using enum MainMissionGameData::EMainMissionType;
  if (missionType == Point) pointMissionProgress->SetActive(true);
  if (missionType == Time) timeMissionProgress->SetActive(true);
}

void UIRampGamePlayManager::HideUI() {
  SlideOut(*eventsRtf, Edge::Right);
  UIGamePlayManager::HideUI();
}

}  // namespace sky

/*
 * Shows the figures and the grade of a jump. The update methods write the texts, and the Active
 * methods show or hide their parents. PictureOf maps a grade to its picture, both for showing it
 * and for sliding it out in HideUI.
 */
#include "ui/hud/UIJumpGamePlayManager.h"

#include "gameplay/modes/JumpGameManager.h"
#include "platform/core/Format.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Text.h"

namespace sky {

void UIJumpGamePlayManager::UpdateCounterTimer(float value) { counterTimerTxt->SetText(StopwatchText(value)); }

void UIJumpGamePlayManager::UpdateReward(float distance, float timeOnAir) {
  distanceTxt->SetText("x" + FixedText(distance, 2) + "m");
  timeOnAirTxt->SetText(FixedText(timeOnAir, 2) + "s");
}

void UIJumpGamePlayManager::ShowCompleteImg(FinishType type) {
  if (RectTransform* picture = PictureOf(type)) ShowTextFinish(*picture);
}

void UIJumpGamePlayManager::ActiveCounterTimer(bool isActive) {
  counterTimerTxt->GetObject().Parent()->SetActive(isActive);
}

void UIJumpGamePlayManager::ActiveReward(bool isActive) {
  for (const Ref<Text>& readout : {distanceTxt, timeOnAirTxt}) readout->GetObject().Parent()->SetActive(isActive);
}

void UIJumpGamePlayManager::HideUI() {
  SlideOut(*rewardsRtf, Edge::Left);
  const JumpGameManager* game = JumpGameManager::Current();
  // There may be no jump game or no grade yet, and then no picture needs to leave.
  if (RectTransform* picture = game ? PictureOf(game->GetFinishType()) : nullptr) SlideOut(*picture, Edge::Top);
  UIGamePlayManager::HideUI();
}

RectTransform* UIJumpGamePlayManager::PictureOf(FinishType type) const {
  // Indexed by the enum's value, so the order must match FinishType, with None at 0. A new grade
  // needs an entry here, or the read runs past the end.
  const Ref<RectTransform> pictures[] = {nullptr, failImg, notBadImg, greatImg, excellentImg};
  return pictures[static_cast<int>(type)].Get();
}

void UIJumpGamePlayManager::ShowTextFinish(RectTransform& target) {
  // Shrunk before it is activated, so it doesn't flash up at full size.
  target.GetTransform().SetLocalScale(Vec3(0));
  target.GetObject().SetActive(true);
  Tweens::Scale(target.GetTransform(), 1, 0.5f);
}

}  // namespace sky

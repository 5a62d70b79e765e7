#pragma once

#include "gameplay/catalogue/Catalogue.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {

/// The display of a jump: its count-down, distance, air time and grade.
class UIJumpGamePlayManager : public UIGamePlayManager {
 public:
  // Each text has a parent of its own, which is what is shown and hidden.
  Ref<Text> counterTimerTxt;
  Ref<Text> distanceTxt;
  Ref<Text> timeOnAirTxt;
  // Anchored and pivoted on the top edge.
  Ref<RectTransform> notBadImg;
  Ref<RectTransform> greatImg;
  Ref<RectTransform> excellentImg;
  Ref<RectTransform> failImg;
  Ref<RectTransform> rewardsRtf;

  /// The scene's display, if it is of this mode.
  static UIJumpGamePlayManager* Current() { return Instance.As<UIJumpGamePlayManager>(); }

  void UpdateCounterTimer(float value);
  void UpdateReward(float distance, float timeOnAir);
  void ShowCompleteImg(FinishType type);
  void ActiveCounterTimer(bool isActive);
  void ActiveReward(bool isActive);
  void HideUI() override;

 private:
  /// Null for `None`.
  RectTransform* PictureOf(FinishType type) const;
  static void ShowTextFinish(RectTransform& target);
};

}  // namespace sky

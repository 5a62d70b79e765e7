#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace sky {

class Button;
class RectTransform;
class Text;
class UIAnim;

/// Follows a result screen, and offers to multiply the coins which that has credited for a rewarded ad.
class UIBonusScreen : public Component {
 public:
  Ref<UIAnim> uiAnim, contentUIAnim;
  Ref<Button> btnX3, btnMissout, btnNext;
  Ref<RectTransform> panelRect;
  /// Shown until the ad has paid.
  Ref<GameObject> title, indicator, previous;
  /// Anchored to the right edge of `panelRect`.
  Ref<RectTransform> rewardRect, nextRect;
  Ref<Text> previousTxt, nextTxt;

  virtual int Factor() const = 0;

  void Init(int levelCoins);
  void Show();
  void Hide();

  void ListenerX3();
  void ListenerMissout();
  void ListenerNext();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Leaves the play scene.
  virtual void MoveOn() = 0;

  void ShowOffer(bool isShown);
  void Pay(int levelCoins);
  Routine DOMissoutUnlessPaid();
  void Leave(std::string_view button);

  Vec2 rewardStartPos, nextStartPos;
  int totalReward = 0;
  bool isPaid = false;
  TaskHandle missoutTween;
};

/// After a season level; it leads to the level list.
class UIBonusReward : public UIBonusScreen {
 public:
  int Factor() const override { return 3; }

 private:
  void MoveOn() override;
};

/// After a jump; it leads into the next one.
class UIBonusJumpMode : public UIBonusScreen {
 public:
  int Factor() const override { return 5; }

 private:
  void MoveOn() override;
};

/// Marks a screen that offers a bonus for an ad. It has no behaviour.
class UIWatchAdsBonus : public Component {};

/// Tells analytics which button of a bonus or game-over screen was pressed.
void ReportBonusClick(std::string_view button);

}  // namespace sky

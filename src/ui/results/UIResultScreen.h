#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class Button;
class LayoutGroup;
class RectTransform;
class Text;
class UIAnim;

/// What the result screens of the modes share. The coins are credited as soon as the panel is up; then the title
/// slides in, the mode reveals what it has, and the reward rows and their total follow. Home is there throughout.
class UIResultScreen : public Component {
 public:
  Ref<UIAnim> uiAnim;
  Ref<Button> btnHome, btnReplay, btnNext;
  Ref<GameObject> rewardItemContainer;
  /// A `RewardItemController` whose pivot is its middle.
  Template rewardItemPrefab;
  Ref<Text> totalText;
  Ref<RectTransform> contentRtf, completeTitleRtf;
  Ref<LayoutGroup> rewardsLayoutGroup;
  Ref<RectTransform> rewardsRtf, totalRewardRft;

  virtual void ActionHome() = 0;
  virtual void ActionReplay() = 0;
  virtual void ActionNext() = 0;

 protected:
  void Awake() override;
  void OnDisable() override;

  /// Puts the mode's own parts where the reveal begins, adds the rows and credits them.
  virtual void Prepare() = 0;
  /// From the title's arrival on. It ends by awaiting `DORevealRewards`.
  virtual Routine DOReveal() = 0;

  /// A row with no title keeps the texts of its template.
  void AddReward(std::string_view title, int amount);
  void Credit(int coins);
  /// `step` is the seconds that each row takes.
  Routine DORevealRewards(float step);
  /// Whether the win unlocked a mode, in which case its popup takes over and leads to the menu.
  bool LeavesByUnlockedMode();

  int totalReward = 0;

 private:
  void OnEnable() override;

  Routine DOShow();
  void ShowLateButtons(bool isShown);

  std::vector<Ref<RectTransform>> rewardItems;
  Vec2 completeTitleStartPos;
};

}  // namespace sky

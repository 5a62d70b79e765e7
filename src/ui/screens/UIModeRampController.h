#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace sky {

class PanelUnlockGuide;
class Text;
class UIAnim;

/// The level list of the selected season. Its buttons come in one by one once the panel has shown.
class UIModeRampController : public Component {
 public:
  static constexpr int NO_SEASON = -1;

  Ref<sky::UIAnim> UIAnim;
  Ref<GameObject> levelsContainer;
  Ref<Text> title;
  Ref<GameObject> levelsBtnContainer;
  Template levelRampPrefab;
  /// Shown while the season is locked. May be empty.
  Ref<PanelUnlockGuide> unlockGuide;
  int currentSelectedSeason = NO_SEASON;
  /// Raised with the season by `Init`.
  Event<int> onSeasonOpened;

  void Show();
  void Hide();
  /// Unlocks the season if the player has the stars for it, and titles the list.
  void Init(int seasonID);
  void OnHideComplete() { currentSelectedSeason = NO_SEASON; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<GameObject>> levelBtns;
  TaskHandle lvlBtnRoutine;
};

}  // namespace sky

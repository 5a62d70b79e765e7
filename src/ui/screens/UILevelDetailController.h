#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace sky {

class AdmobNativeUI;
class Button;
class Text;
class UIAnim;

/// The popup that lists a season level's missions and starts it.
class UILevelDetailController : public Component {
 public:
  Ref<sky::UIAnim> UIAnim;
  Ref<Text> title;
  Ref<Button> playBtn;
  /// One for each threshold, the three-star one first.
  std::vector<Ref<Text>> mainMissionTxt;
  std::vector<Ref<Text>> subMissionTxt;
  Ref<AdmobNativeUI> nativeBanner;
  /// Raised with the season and the level by `Init`.
  Event<int, int> onLevelOpened;

  /// Fills the popup and shows it. Its play button starts this level and no earlier one.
  void Init(int seasonID, int levelID);
  void Play(int seasonID, int levelID);
  void Show();
  void Hide();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sky

#pragma once

#include <vector>

#include "ui/results/UIResultScreen.h"

namespace sky {

class CanvasGroupController;
class ContentSizeFitter;

/// The result of a season level: its stars, then its coins.
class UILevelCompleteController : public UIResultScreen {
 public:
  std::vector<Ref<GameObject>> mainMissionStars, subMissionStars;
  std::vector<Ref<Text>> submissionTxt;
  Ref<RectTransform> mainStarsRtf, subStarsRtf;
  Ref<CanvasGroupController> mainStarsGroup, subStarsGroup;
  Ref<ContentSizeFitter> rewardsSizeFilter;

  void ActionHome() override;
  void ActionReplay() override;
  void ActionNext() override;

  /// Shows the stars and the lines with no animation, and credits the reward once more.
  void FetchData();

 private:
  void Awake() override;
  void OnDisable() override;
  void Prepare() override;
  Routine DOReveal() override;

  void GetReward();
  Routine DOMainStars();
  Routine DOSubStars();
  Routine DOMoveBlocks();
  static void ShowStar(GameObject& star, float duration);

  Vec2 mainStarsStartPos, subStarsStartPos;
};

}  // namespace sky

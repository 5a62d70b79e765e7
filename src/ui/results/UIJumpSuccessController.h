#pragma once

#include "ui/results/UIResultScreen.h"

namespace sky {

/// The result of a graded jump: its distance and its time in the air, priced by the grade.
class UIJumpSuccessController : public UIResultScreen {
 public:
  void ActionHome() override;
  void ActionReplay() override;
  void ActionNext() override;

  /// Adds the two rows and credits them.
  void FetchData();

 private:
  void Prepare() override { FetchData(); }
  Routine DOReveal() override;
};

/// The game-over screen of the car jump, which pays a consolation each time it opens.
class UIJumpBadController : public Component {
 public:
  Ref<UIAnim> uiAnim;
  Ref<Text> totalRewardTxt;
  Ref<Button> btnHome, btnReplay, btnSkip;

  void ActionHome();
  void ActionReplay();
  void ActionSkip();
  void FetchData();
  void SetActiveButtons(bool isActive);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine DORevealButtons();
};

}  // namespace sky

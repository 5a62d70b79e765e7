#pragma once

#include <vector>

#include "platform/core/Component.h"

// The two level lists that only debug mode reaches.
namespace sky {

class UIAnim;

/// The jump levels. Its buttons come in one by one once the panel has shown.
class UIModeJumpController : public Component {
 public:
  Ref<sky::UIAnim> UIAnim;
  Ref<GameObject> levelsBtnContainer;
  Template levelJumpPrefab;

  void Show();
  void Hide();

 private:
  void OnDisable() override;

  std::vector<Ref<GameObject>> levelBtns;
  TaskHandle lvlBtnRoutine;
};

/// The grid of the older single list, made anew whenever it is enabled in `Main`.
class LevelSelectionController : public Component {
 public:
  Template levelBtnPrefab;
  Ref<GameObject> levelsPanel;
  Ref<sky::UIAnim> UIAnim;

  void Show();
  void Hide();
  void CreateLevelButtons();
  void FetchData();
  void Clear();

 private:
  void OnEnable() override;
  void OnDisable() override { Clear(); }

  std::vector<Ref<GameObject>> levelButtons;
};

}  // namespace sky

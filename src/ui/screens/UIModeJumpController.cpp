/*
 * Fills two panels with level buttons in two ways. The jump list waits until its panel has shown
 * and then starts a routine that adds them; the older list makes them all as soon as it is
 * enabled. Both destroy their buttons when disabled.
 */
#include "ui/screens/UIModeJumpController.h"

#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "ui/screens/LevelButtons.h"

namespace sky {

void UIModeJumpController::Show() {
  UIAnim->Show({}, [this] {
    const int count = std::ssize(GameDataManager::Instance()->GetJumpModeData().levelDatas);
    const auto init = [](GameObject& button, int level) { button.Require<LevelJumpBtnController>().Init(level); };
    lvlBtnRoutine = StartRoutine(DOAddLevelButtons(levelJumpPrefab, levelsBtnContainer, count, levelBtns, init));
  });
}

void UIModeJumpController::Hide() { UIAnim->Hide(); }

void UIModeJumpController::OnDisable() {
  // The routine fills `levelBtns`, so it is stopped first; otherwise it could add buttons after
  // the list was destroyed.
  lvlBtnRoutine.Cancel();
  DestroyLevelButtons(levelBtns);
}

void LevelSelectionController::Show() { UIAnim->Show(); }

void LevelSelectionController::Hide() { UIAnim->Hide(); }

void LevelSelectionController::CreateLevelButtons() {
  // This only appends, so a second call without `Clear` would double the grid.
  for (int i = 0; i < GameDataManager::Instance()->GetTotalLevel(); ++i) {
    levelButtons.emplace_back(Instantiate(levelBtnPrefab, levelsPanel.Get()));
  }
}

void LevelSelectionController::FetchData() {
  // A button's place in the list is its level, so the order of creation counts.
  for (int i = 0; i < std::ssize(levelButtons); ++i) levelButtons[i]->Require<LevelButtonController>().Init(i);
}

void LevelSelectionController::Clear() { DestroyLevelButtons(levelButtons); }

void LevelSelectionController::OnEnable() {
  if (GameStateManager::CurrentState() != GameState::Main) return;
  CreateLevelButtons();
  FetchData();
}

}  // namespace sky

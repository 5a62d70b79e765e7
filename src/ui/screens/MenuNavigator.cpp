/*
 * Keeps the menu's panels in step with the game state. Each LateUpdate in the menu shows the main
 * menu if no screen is left and matches the backdrop to its screens. Leaving the Main state hides
 * the panels under this object.
 */
#include "ui/screens/MenuNavigator.h"

#include <algorithm>

#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/Constant.h"
#include "platform/core/Scenes.h"
#include "shell/UILoading.h"

namespace sky {
namespace {

bool IsHidden(const Ref<UIAnim>& panel) { return !panel || panel->Status() == UIAnimStatus::IsHide; }

bool IsStaying(const Ref<UIAnim>& panel) { return !IsHidden(panel) && panel->Status() != UIAnimStatus::IsHiding; }

}  // namespace

void MenuNavigator::Awake() {
  GameStateManager::OnGameStateChanged->Subscribe(this, &MenuNavigator::OnGameStateChanged);
  Scenes::OnLoaded().Subscribe(this, &MenuNavigator::OnSceneLoaded);
}

void MenuNavigator::LateUpdate() {
  if (!menuScene || GameStateManager::CurrentState() != GameState::Main) return;
  // A panel that is still hiding does not count as hidden here, so the main menu waits for it to
  // finish. The backdrop test below treats it as gone, so the backdrop leaves together with its
  // last screen.
  if (std::ranges::all_of(*UIAnimManager::ScreenList, IsHidden)) mainMenu->Show();

  if (std::ranges::none_of(screensOnBackdrop, IsStaying)) {
    backdrop->Hide();
  } else if (IsHidden(backdrop)) {
    backdrop->Show();
  }
}

void MenuNavigator::OnGameStateChanged(GameState, GameState last, const std::any&) {
  if (last != GameState::Main) return;
  backdrop->Hide();
  // Copies, because a panel's callbacks may show another.
  for (const std::vector<Ref<UIAnim>>& panels : {*UIAnimManager::ScreenList, *UIAnimManager::PopupList}) {
    for (const Ref<UIAnim>& panel : panels) {
      if (panel && panel->GetObject().IsAtOrUnder(GetObject())) panel->Hide();
    }
  }
}

void MenuNavigator::OnSceneLoaded(Scene& scene) {
  if (scene.Name() != Constant::SCENE_HOME) return;
  menuScene = scene;
  UILoading::Hide();
}

}  // namespace sky

/*
 * Lets the player leave a failed level for the main menu or load it again; both buttons are bound
 * only while the screen is enabled.
 */
#include "ui/results/UILevelFailController.h"

#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/widgets/Button.h"
#include "shell/UILoading.h"
#include "ui/ScreenParts.h"

namespace sky {

void UILevelFailController::OnEnable() {
  btnHome->onClick.Subscribe(this, &UILevelFailController::ListenerHome);
  btnRestart->onClick.Subscribe(this, &UILevelFailController::ListenerRestart);
}

void UILevelFailController::OnDisable() { Unbind(*this, {btnHome, btnRestart}); }

void UILevelFailController::ListenerHome() { LevelFlow::LoadMainMenu(); }

void UILevelFailController::ListenerRestart() {
  GameStateManager::Restart();
  // The callback captures nothing, so it does not depend on this screen still existing when it
  // runs. It reads the current level at that moment and appends the number to the prefix.
  UILoading::Show([] {
    const int level = UserDataManager::Instance()->GetCurrentLevel();
    LevelFlow::LoadLevel(Constant::SCENE_GAMEPLAY, Constant::LEVEL_PREFIX + std::to_string(level));
  });
}

}  // namespace sky

#pragma once

#include <any>
#include <vector>

#include "framework/GameState.h"
#include "platform/core/Component.h"

namespace sky {

class Scene;
class UIAnim;

/// Sits on the UI root and sees to it that the menu always has a screen and that play never has one of the menu's.
/// So a screen goes back to the main menu simply by hiding, and whoever starts a level need hide nothing.
class MenuNavigator : public Component {
 public:
  /// Shown whenever the menu scene has no other screen.
  Ref<UIAnim> mainMenu;
  /// Stands behind each of `screensOnBackdrop`, so that it stays while one gives way to another.
  Ref<UIAnim> backdrop;
  std::vector<Ref<UIAnim>> screensOnBackdrop;

 private:
  void Awake() override;
  void LateUpdate() override;

  void OnGameStateChanged(GameState current, GameState last, const std::any& data);
  void OnSceneLoaded(Scene& scene);

  Ref<Scene> menuScene;
};

}  // namespace sky

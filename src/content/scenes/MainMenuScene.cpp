#include "content/scenes/MainMenuScene.h"

#include "content/scenes/Skies.h"
#include "gameplay/Constant.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"

namespace sky {
namespace {

constexpr int BUILD_INDEX = 3;

void BuildMainMenuScene(GameObject& root) {
  root.CreateChild("Environment").Add<Environment>(Skies::Morning());
  root.CreateChild("Main Camera").Add<Camera>();
}

}  // namespace

void RegisterMainMenuScene() { Scenes::Register(Constant::SCENE_HOME, BuildMainMenuScene, BUILD_INDEX); }

}  // namespace sky

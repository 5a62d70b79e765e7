#include "content/scenes/ServicesScene.h"

#include "content/LastingData.h"
#include "content/scenes/ShellServices.h"
#include "content/screens/kit/Kit.h"
#include "framework/GameStateManager.h"
#include "framework/KeptAcrossLoads.h"
#include "framework/UIAnim.h"
#include "gameplay/progress/UserDataManager.h"
#include "shell/ScreenUtils.h"

namespace sky {
namespace {

constexpr int BUILD_INDEX = 1;
constexpr int UI_ROOT_SORT_ORDER = 10;  // over a play scene's own canvas

/// Every screen and popup that outlives a scene hangs under "UIManager/SafeArea".
void BuildUIRoot(GameObject& root) {
  Widget& canvas = ScreenCanvas(root, "UIManager", UI_ROOT_SORT_ORDER);
  canvas.Add<KeptAcrossLoads>();
  canvas.Add<ScreenUtils>().OnValidate();
  canvas.Add<UIAnimManager>();
  Group(canvas, "SafeArea");
}

void BuildServicesScene(GameObject& root) {
  root.CreateChild("GameStateManager").Add<GameStateManager>();
  AddCatalogue(root.CreateChild("GameDataManager"));
  root.CreateChild("UserDataManager").Add<UserDataManager>();
  BuildUIRoot(root);
  BuildShellServices(root);
}

}  // namespace

void RegisterServicesScene() { Scenes::Register("Services", BuildServicesScene, BUILD_INDEX); }

}  // namespace sky

#include "content/scenes/ServicesScene.h"

#include "content/LastingData.h"
#include "content/scenes/ShellServices.h"
#include "content/screens/AdScreens.h"
#include "content/screens/GarageScreens.h"
#include "content/screens/MenuPopups.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/TesterScreens.h"
#include "content/screens/kit/Kit.h"
#include "content/screens/results/PlayOverlays.h"
#include "framework/GameStateManager.h"
#include "framework/KeptAcrossLoads.h"
#include "framework/UIAnim.h"
#include "gameplay/modes/SPCityGameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/render/Camera.h"
#include "shell/MusicManager.h"
#include "shell/ScreenUtils.h"
#include "ui/UIInstance.h"

namespace sky {
namespace {

constexpr int BUILD_INDEX = 1;
constexpr int UI_ROOT_SORT_ORDER = 10;  // over a play scene's own canvas

/// Every screen and popup that outlives a scene hangs under "UIManager/SafeArea".
void BuildUIRoot(GameObject& root, const ShellServices& services) {
  Widget& canvas = ScreenCanvas(root, "UIManager", UI_ROOT_SORT_ORDER);
  canvas.Add<KeptAcrossLoads>();
  canvas.Add<ScreenUtils>().OnValidate();
  canvas.Add<UIAnimManager>();

  auto& ui = canvas.Add<UIInstance>();
  ui.uiCamera = canvas.CreateChild("uiCamera").Add<Camera>();
  ui.uiCamera->SetEnabled(false);  // widgets are drawn over the main camera's view
  // Clear, because the strip also lies over the road: a native banner brings its own backing.
  ui.nativeBG = Group(canvas, "nativeBG", Across(Anchor::BOTTOM, 0, 160)).Add<Image>();
  ui.nativeBG->SetColor(CLEAR);
  Widget& safeArea = BuildBannerArea(canvas, "SafeArea");
  ui.safeAreaRect = RectOf(safeArea);
  BuildGarageScreens(safeArea, ui);
  BuildPlayOverlays(safeArea, ui);
  BuildTesterScreens(safeArea, BuildMenuScreens(safeArea, ui));
  BuildMenuPopups(safeArea, ui, services);
}

void BuildServicesScene(GameObject& root) {
  root.CreateChild("GameStateManager").Add<GameStateManager>();
  AddCatalogue(root.CreateChild("GameDataManager"));
  root.CreateChild("UserDataManager").Add<UserDataManager>();
  const ShellServices services = BuildShellServices(root);
  services.music.GetObject().Add<GameMusicSoundController>();
  BuildUIRoot(root, services);
}

}  // namespace

void RegisterServicesScene() { Scenes::Register("Services", BuildServicesScene, BUILD_INDEX); }

}  // namespace sky

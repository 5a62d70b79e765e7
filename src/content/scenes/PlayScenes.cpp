/*
 * Registers four play scenes, all put together by one template that takes the mode's manager type
 * and its display builder. The template adds the manager and shared controllers, then the cameras
 * and the wind, and last the display, which is given the camera brain. The player and vehicle
 * views and the wind lines start switched off. Two of the scenes use the ramp mode, and one of
 * those adds a level-fail screen.
 */
#include "content/scenes/PlayScenes.h"

#include "content/effects/Effects.h"
#include "content/screens/PlayDisplay.h"
#include "content/screens/results/PlayOverlays.h"
#include "gameplay/levels/LevelCameras.h"
#include "gameplay/levels/LevelTriggers.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/modes/JumpGameManager.h"
#include "gameplay/modes/RampGameManager.h"
#include "gameplay/modes/SPCityGameManager.h"
#include "gameplay/vehicles/CarAddOns.h"
#include "gameplay/vehicles/DriveVehicle.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/ChaseCamera.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {
namespace {

/// Above the fly-over and the chooser, below a level's own cameras.
constexpr int PLAYER_CAMERA_PRIORITY = 20;

// Kind must have a priority. The view's object is left inactive, so it does not compete for the
// picture until something activates it, even though its priority is already set.
template <class Kind>
GameObject& AddPlayerView(GameObject& parent, std::string name) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.Add<Kind>().priority = PLAYER_CAMERA_PRIORITY;
  object.SetActive(false);
  return object;
}

BrainCameraController& BuildCameras(GameObject& root) {
  GameObject& eye = root.CreateChild("Main Camera");
  eye.Add<Camera>();
  eye.Add<AudioListener>();
  auto& brain = eye.Add<BrainCameraController>();
  brain.RigBrain = eye.Add<CameraBrain>();

  AddPlayerView<PlayerCamera>(root.CreateChild("cameraRigGO"), "playerCamera");
  AddPlayerView<VehicleCamera>(root, "vehicleCamera").Add<ChaseCamera>();
  return brain;
}

void BuildWind(GameObject& root) {
  auto& wind = root.CreateChild("Wind").Add<WindVfxController>();
  // The lines hang on a child object that is switched off, while the controller's own object stays
  // active and holds the child to switch on.
  ParticleSystem& lines = Effects::SpeedLines(wind.GetObject(), "windVfx");
  lines.GetObject().SetActive(false);
  lines.Play();
  wind.windVfx = lines.GetObject();
}

template <class Manager>
void BuildPlayScene(GameObject& root, UIGamePlayManager& (*buildDisplay)(GameObject&)) {
  GameObject& game = root.CreateChild("GameManager");
  auto& manager = game.Add<Manager>();
  game.Add<SubMissionsProgressController>();
  game.Add<GameControl>();
  game.Add<GamePlayReadyStateController>();

  BrainCameraController& brain = BuildCameras(root);
  // Only managers that declare cameraRigGO get it; for others this line compiles to nothing. The
  // lookup goes by name, so it must follow BuildCameras and match the name used there.
  if constexpr (requires { manager.cameraRigGO; }) manager.cameraRigGO = root.Find("cameraRigGO");
  BuildWind(root);
  buildDisplay(root).brainCameraController = brain;
}

void BuildRampScene(GameObject& root) { BuildPlayScene<RampGameManager>(root, BuildRampDisplay); }

}  // namespace

void RegisterPlayScenes() {
  Scenes::Register(Constant::RAMP_SCENE_GAMEPLAY, BuildRampScene);
  Scenes::Register(Constant::SCENE_GAMEPLAY, [](GameObject& root) {
    // The fail screen goes under the same root, after the ramp scene's manager and display exist.
    BuildRampScene(root);
    BuildLevelFailScreen(root);
  });
  Scenes::Register(Constant::JUMP_SCENE_GAMEPLAY,
                   [](GameObject& root) { BuildPlayScene<JumpGameManager>(root, BuildJumpDisplay); });
  Scenes::Register(Constant::SPCITY_SCENE_GAMEPLAY,
                   [](GameObject& root) { BuildPlayScene<SPCityGameManager>(root, BuildSpecialCityDisplay); });
}

}  // namespace sky

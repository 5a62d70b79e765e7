/*
 * Builds the main menu's showroom: a sky, one real camera, a garage with a turntable, and a set of
 * orbiting views chosen by animator state. The car and character stands are children of the
 * turntable and turn with it, while the views hang from a separate rig that does not.
 * MainMenuInstance is then given the stands, turntable, rotation and view controller, so those
 * must be built before it is wired.
 */
#include "content/scenes/MainMenuScene.h"

#include <memory>
#include <string>

#include "content/models/ShowroomSet.h"
#include "content/scenes/Skies.h"
#include "gameplay/Constant.h"
#include "gameplay/levels/LevelProps.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "ui/garage/MainMenuInstance.h"
#include "ui/garage/Rotation.h"
#include "ui/garage/StateDrivenCameraController.h"

namespace sky {
namespace {

constexpr int BUILD_INDEX = 3;

// The stage faces +Z, so from the cameras +X is to the left.
constexpr Vec3 CAR_PLACE{-0.4f, 0, 0.15f};
constexpr float CAR_HEADING = 52;
constexpr Vec3 CHARACTER_PLACE{2.4f, 0, -0.45f};
constexpr float CHARACTER_HEADING = 8;

/// A view circles `pivot` and looks at `focus`, in the terms of `FreeLookCamera`.
struct ShowroomView {
  // This one name serves as the animator state, the camera object's name and the key that ties the
  // two together in BuildViews.
  const char* state;
  Vec3 pivot, focus;
  float distance, yaw, pitch, fieldOfView;
  Vec2 framing;
};

// The yaw and pitch of the car and paint views are set when they are entered.
constexpr ShowroomView VIEWS[] = {
    {Constant::defaultMainMenuCamera, {0, 0.7f, 0}, {0, 0.7f, 0}, 8.2f, 4, 9, 40, {5, -1.5f}},
    {Constant::CarGaraCamera, {0, 0.55f, 0}, {0, 0.75f, 0}, 7.9f, 11, 10, 40, {2.5f, 1.8f}},
    {Constant::CharacterGaraCamera, CHARACTER_PLACE + UP, CHARACTER_PLACE + UP * 0.95f, 4.5f, 14, 4, 40, {-5, 3.5f}},
    {Constant::WheelGaraCamera, CAR_PLACE + UP * 0.5f, CAR_PLACE + UP * 0.6f, 6.4f, -22, 4, 40, {0, 1.5f}},
    {Constant::FreeLockPaintCamera, {0, 0.7f, 0}, {0, 0.7f, 0}, 7.6f, 21, 13, 40, {-9, 0}},
};

// Starts from the morning sky and changes what the roof-top needs: the sea becomes clouds at -120,
// and the sun moves from heading 130 to 330 and from 40 to 44 degrees high.
Sky ShowroomSky() {
  Sky sky = Skies::Morning();
  sky.sunElevation = 44;
  sky.sunHeading = 330;  // over the camera's right shoulder
  sky.floor = Floor::Clouds;
  sky.floorHeight = -120;
  return sky;
}

void BuildEye(GameObject& root) {
  GameObject& eye = root.CreateChild("Main Camera");
  // The views stand at most 8.2 from their pivots, so 24 still reaches well past the turntable.
  eye.Add<Camera>().shadowDistance = 24;
  eye.Add<AudioListener>();
  eye.Add<CameraBrain>().narrowestAspect = 16.0f / 9;
}

StateDrivenCameraController& BuildViews(GameObject& root) {
  GameObject& rig = root.CreateChild("GaraCameraController");
  auto states = std::make_shared<AnimatorController>();
  auto& animator = rig.Add<Animator>();
  auto& switcher = rig.Add<StateDrivenCamera>();
  switcher.animator = animator;

  for (const ShowroomView& view : VIEWS) {
    auto& camera = rig.CreateChild(view.state).Add<FreeLookCamera>();
    camera.followOffset = view.pivot;
    // The rig is the anchor, so the offsets count from it and not from the turntable. The wheel
    // view looks at CAR_PLACE + UP * 0.6 = (-0.4, 0.6, 0.15), which is over the car's stand only
    // while the turntable is at its starting angle.
    camera.lookAt = rig.GetTransform();
    camera.lookAtOffset = view.focus;
    camera.distance = view.distance;
    camera.yaw = view.yaw;
    camera.pitch = view.pitch;
    camera.fieldOfView = view.fieldOfView;
    camera.framing = view.framing;
    states->states.push_back({view.state});
    switcher.instructions.push_back({view.state, camera});
  }
  // The controller is handed over once the loop has filled it with a state for each view.
  animator.SetController(states);

  auto& controller = rig.Add<StateDrivenCameraController>();
  controller._animatorCamera = rig.Add<DefaultAnimationController>();
  return controller;
}

// The place and heading are local to the turntable, so a stand keeps its spot on the disc however
// far that has turned.
Transform& AddStand(GameObject& turntable, std::string name, Vec3 place, float heading) {
  Transform& stand = turntable.CreateChild(std::move(name), place).GetTransform();
  stand.SetLocalEulerAngles({0, heading, 0});
  return stand;
}

void BuildMainMenuScene(GameObject& root) {
  root.CreateChild("Environment").Add<Environment>(ShowroomSky());
  BuildEye(root);

  GameObject& garage = root.CreateChild("garage");
  BuildShowroomSet(garage);
  GameObject& turntable = garage.CreateChild("container");
  BuildTurntable(turntable);
  auto& rotation = turntable.Add<Rotation>();
  // The field is called Car but receives the whole turntable, so the car, the character and the
  // disc turn as one.
  rotation.Car = turntable.GetTransform();

  auto& showroom = root.CreateChild("MainMenuInstance").Add<MainMenuInstance>();
  showroom.GaraCameraController = BuildViews(root);
  showroom.carContainer = AddStand(turntable, "carContainer", CAR_PLACE, CAR_HEADING);
  showroom.charContainer = AddStand(turntable, "charContainer", CHARACTER_PLACE, CHARACTER_HEADING);
  showroom.container = turntable.GetTransform();
  showroom.containerRotationController = rotation;
  showroom.garage = garage;
  showroom.GetObject().Add<MainMenuStateController>();
}

}  // namespace

void RegisterMainMenuScene() { Scenes::Register(Constant::SCENE_HOME, BuildMainMenuScene, BUILD_INDEX); }

}  // namespace sky

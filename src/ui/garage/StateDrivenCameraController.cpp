/*
 * Plays the animation for the named view and, where that view has a free-look camera, resets or
 * orbits it.
 */
#include "ui/garage/StateDrivenCameraController.h"

#include "gameplay/Constant.h"
#include "gameplay/levels/LevelProps.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/core/App.h"

namespace sky {
namespace {

// Where the free-look views start, however they were left.
constexpr Vec3 CAR_VIEW_POSITION{1.27f, 1.63f, 6.28f};
constexpr Vec3 PAINT_VIEW_POSITION{2.67f, 2.48f, 6.95f};
constexpr float PAINT_VIEW_YAW = 101;

/// For a drag as long as the screen is high.
constexpr Vec2 ORBIT_DEGREES{200, -90};

}  // namespace

void StateDrivenCameraController::ChangeState(const std::string& stateName) {
  // Set before CurrentFreeLook is called, because that looks up the child by this name.
  currentState = stateName;
  _animatorCamera->PlayAnim(stateName);

  FreeLookCamera* camera = CurrentFreeLook();
  if (!camera) return;
  if (stateName == Constant::CarGaraCamera) {
    camera->ForceCameraPosition({CAR_VIEW_POSITION, FromEuler({})});
  } else if (stateName == Constant::FreeLockPaintCamera) {
    camera->ForceCameraPosition({PAINT_VIEW_POSITION, FromEuler({0, PAINT_VIEW_YAW, 0})});
  }
}

void StateDrivenCameraController::Drag(Vec2 delta) {
  const auto screenHeight = static_cast<float>(App::Current().facts.screenSize.y);
  // Dividing by the height makes a drag turn equally far at any resolution: half a screen height
  // to the side gives 0.5 * 200 = 100 degrees.
  if (FreeLookCamera* camera = CurrentFreeLook()) camera->Orbit(delta / screenHeight * ORBIT_DEGREES);
}

FreeLookCamera* StateDrivenCameraController::CurrentFreeLook() const {
  const GameObject* view = GetObject().Find(currentState);
  // A view may have no child of its name, or a child without a free-look camera; both give null,
  // which the callers check.
  return view ? view->Get<FreeLookCamera>() : nullptr;
}

}  // namespace sky

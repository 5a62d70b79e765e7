/*
 * Builds the working parts of a level: the start area with its slots and chooser camera, the
 * fly-over, and the triggers and cameras along the route. AddStartArea must run before AddFlyOver,
 * because it creates the chooser camera on which the fly-over ends. Cameras take over from one
 * another by switching their objects on and off. Most triggers are upright gates from one helper,
 * which differ in the component that is added to them.
 */
#include "content/levels/LevelParts.h"

#include "content/GameLayers.h"
#include "content/effects/Effects.h"
#include "gameplay/levels/LevelCameras.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/levels/LevelProps.h"
#include "gameplay/levels/LevelTriggers.h"
#include "gameplay/vehicles/CarsManager.h"
#include "gameplay/vehicles/CharactersManager.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/vehicle/Waypoint.h"

namespace sky {
namespace {

// From the middle outwards, so that the first car and the first character are on the way to the exit.
constexpr float CAR_SLOTS_X[] = {0, -6, 6, -12, 12, -18, 18, -24};
// In metres to the side of the exit's centre, as for the cars.
constexpr float CHARACTER_SLOTS_X[] = {2.4f, -0.6f, -3.6f, 5.4f, -6.6f};
// Metres behind the exit.
constexpr float CAR_ROW = 27;
// This leaves the characters 9 m behind the row of cars.
constexpr float CHARACTER_ROW = 36;

constexpr float GATE_DEPTH = 2;
/// Metres that a gate reaches below the road, for a car that takes it on a bank or on its way up from a dip.
constexpr float GATE_FOOT = 2;
constexpr int LEVEL_CAMERA_PRIORITY = 30;

/// An upright trigger across the road, which only cars touch.
GameObject& AddGate(GameObject& parent, std::string name, const Pose& pose, Vec2 size, int layer = Layer::CARS_ONLY) {
  GameObject& gate = parent.CreateChild(std::move(name));
  gate.GetTransform().SetPose(pose);
  gate.layer = layer;
  // The box is raised by half of what its height exceeds the foot, so that only the foot lies
  // below the road: a gate 6 high gets a box of 8 centred at 2, from -2 to 6.
  AddTrigger<BoxCollider>(gate, Vec3(size.x, size.y + GATE_FOOT, GATE_DEPTH), UP * ((size.y - GATE_FOOT) / 2));
  return gate;
}

void AddChooserCamera(LevelManager& level) {
  GameObject& object = level.GetObject().CreateChild("camCharacterGO");
  auto& camera = object.Add<VirtualCamera>();
  camera.fieldOfView = 40;
  camera.followOffset = {1.2f, 1.5f, 4.6f};
  camera.followRate = 8;
  // Looks from the camera's offset back to a point 0.85 m above whatever it follows.
  object.GetTransform().SetRotation(LookRotation(UP * 0.85f - camera.followOffset));
  level.virtualCameraController = object.Add<VirtualCameraController>();
  level.virtualCameraController->RigCamera = camera;
  object.Add<PreviewStartController>().vcam = camera;
  // Until the chooser picks one, it frames the place of the first character.
  camera.follow = level.GetObject().FindDeep("characterSlot")->GetTransform();
  object.SetActive(false);
}

TweenAnimation& AddSweep(GameObject& object, const std::vector<Vec3>& points, float seconds) {
  object.GetTransform().SetPosition(points.front());
  auto& sweep = object.Add<TweenAnimation>();
  sweep.kind = TweenAnimation::Kind::Path;
  // The object already stands on the first point, so the path leaves it out: A, B, C becomes a
  // start at A and a path through B and C. A single point is kept, which gives a still shot that
  // lasts its full time. The list must not be empty.
  sweep.waypoints.assign(points.begin() + (points.size() > 1), points.end());
  sweep.duration = seconds;
  sweep.ease = Ease::InOutSine;
  return sweep;
}

}  // namespace

void AddStartArea(LevelManager& level, Vec3 exit, float exitWidth) {
  GameObject& root = level.GetObject();
  GameObject& slots = root.CreateChild("Slots", exit);
  auto& cars = root.CreateChild("CarsManager").Add<CarsManager>();
  for (const float x : CAR_SLOTS_X) {
    Transform& slot = slots.CreateChild("carSlot", {x, 0.02f, -CAR_ROW}).GetTransform();
    // Aims each car at a point 8 m beyond the middle of the exit. The slot at x = -24 looks along
    // (24, 35), about 34 degrees inwards, and the middle one straight ahead.
    slot.SetLocalRotation(LookRotation({-x, 0, CAR_ROW + 8}));
    cars.carSlots.push_back(slot);
  }
  auto& characters = root.CreateChild("CharactersManager").Add<CharactersManager>();
  for (const float x : CHARACTER_SLOTS_X) {
    characters.characterSlots.push_back(slots.CreateChild("characterSlot", {x, 0, -CHARACTER_ROW}).GetTransform());
  }

  level.blocker = root.CreateChild("blocker", exit);
  // One metre wider than the exit on each side and 8 m high, with its near face on the exit line.
  level.blocker->Add<BoxCollider>(Vec3(exitWidth + 2, 8, 1), Vec3(0, 4, 0.5f));
  AddChooserCamera(level);
}

void AddFlyOver(LevelManager& level, const std::vector<FlyOverShot>& shots) {
  auto& preview = level.GetObject().Add<PreviewMapController>();
  preview.camCharacterGO = level.virtualCameraController->GetObject();

  // From the last shot back to the first, so that each knows the one that follows it.
  GameObject* next = preview.camCharacterGO.Get();
  for (auto shot = shots.rbegin(); shot != shots.rend(); ++shot) {
    GameObject& rig = level.GetObject().CreateChild("FlyOver");
    GameObject& focus = rig.CreateChild("focus");
    // Focus and eye take the same time, so the end of the eye's sweep can stand for the end of the
    // shot.
    AddSweep(focus, shot->lookAt, shot->seconds);
    GameObject& eye = rig.CreateChild("eye");
    auto& camera = eye.Add<VirtualCamera>();
    camera.fieldOfView = 55;
    camera.lookAt = focus.GetTransform();

    TweenAnimation& sweep = AddSweep(eye, shot->eye, shot->seconds);
    sweep.onStart.Subscribe(&preview, &PreviewMapController::TweenStarted);
    // next is captured by value, because the loop moves it on to this rig right after.
    sweep.onComplete.Subscribe(next, [&rig, next] {
      rig.SetActive(false);
      next->SetActive(true);
    });
    rig.SetActive(false);
    next = &rig;
  }
  // Starts the first shot, or shows the chooser camera at once if there are no shots.
  next->SetActive(true);
}

SavePointController& AddSavePoint(LevelManager& level, const Pose& pose, Vec2 size) {
  return AddGate(level.GetObject(), "SavePoint", pose, size).Add<SavePointController>();
}

GameObject& AddFinishLine(GameObject& parent, const Pose& pose, Vec2 size) {
  // Apart from the line itself, which switches its object off.
  GameObject& party = AddGate(parent, "FinishConfetti", pose, size);
  auto& trigger = party.Add<ParticleTrigger>();
  // Six bursts, in pairs 6 m to either side, at 10, 35 and 60 m past the line, so that they line
  // the car's way after the finish.
  for (const float ahead : {10.0f, 35.0f, 60.0f}) {
    for (const float side : {-6.0f, 6.0f}) {
      ParticleSystem& confetti = Effects::Confetti(party, "confetti", {side, 0, ahead});
      confetti.GetObject().SetActive(false);
      confetti.Play();
      trigger.vfxs.push_back(confetti.GetObject());
    }
  }
  return AddGate(parent, "FinishLine", pose, size).Add<FinishTrigger>().GetObject();
}

// The box is centred on the given point in all three axes, without the foot that a gate has.
GameObject& AddOutOfLevel(GameObject& parent, Vec3 center, Vec3 size) {
  GameObject& volume = parent.CreateChild("OutOfLevel", center);
  volume.layer = Layer::CARS_ONLY;
  AddTrigger<BoxCollider>(volume, size);
  return volume.Add<OutLevelController>().GetObject();
}

GameObject& AddJumpStartGate(GameObject& parent, const Pose& pose, Vec2 size) {
  return AddGate(parent, "StartGate", pose, size).Add<TriggerStartController>().GetObject();
}

GameObject& AddJumpLip(GameObject& parent, const Pose& pose, Vec2 size) {
  return AddGate(parent, "Lip", pose, size).Add<TriggerEndController>().GetObject();
}

void AddWaypointTriggers(WaypointsContainer& route, float height) {
  // As wide as the route at that waypoint and standing on it: a half width of 4 and a height of 6
  // give a box 8 wide, from 0 to 6.
  for (const Ref<Waypoint>& waypoint : route.waypoints) {
    waypoint->GetObject().layer = Layer::WAYPOINT;
    AddTrigger<BoxCollider>(waypoint->GetObject(), Vec3(2 * waypoint->halfWidth, height, GATE_DEPTH),
                            UP * (height / 2));
  }
}

void AddLevelCamera(GameObject& parent, const LevelCameraShot& shot) {
  GameObject& container = parent.CreateChild("LevelCamera", shot.eye);
  auto& camera = container.Add<VirtualCamera>();
  camera.priority = LEVEL_CAMERA_PRIORITY;
  camera.fieldOfView = shot.fieldOfView;
  camera.followOffset = shot.eye;
  auto& target = container.Add<GetTargetCamera>();
  target.rigCamera = camera;
  target.isLookAt = true;
  target.isFollow = shot.follows;
  // Off until a car reaches the first gate. Both gates are siblings of the container and not its
  // children, so they keep working while it is off.
  container.SetActive(false);

  AddGate(parent, "CameraOn", shot.from, shot.triggerSize).Add<ActiveCameraController>().virtualCameraContainer =
      container;
  AddGate(parent, "CameraOff", shot.to, shot.triggerSize).Add<DeactiveCameraController>().virtualCameraContainer =
      container;
}

}  // namespace sky

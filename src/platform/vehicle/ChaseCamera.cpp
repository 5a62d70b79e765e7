#include "platform/vehicle/ChaseCamera.h"

#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/vehicle/CarController.h"

namespace sky {
namespace {

// Metres and degrees; a rate is per second.
constexpr struct {
  float pivotHeight = 1.2f;
  float setBack = 1.6f;  // for each metre of the car's height, so that a van fits the view too
  float tilt = 10;       // below the road's direction
  float groundRate = 14;
  float airRate = 5;
  float hopSeconds = 0.25f;  // a shorter flight leaves the camera as on the road
  float pathShare = 0.65f;   // how far it follows the path and not the nose, which shows a drift from the side
  float climbShare = 0.3f;   // of the flight path's slope
  float diveShare = 0.75f;
  float dropProbe = 26;  // how far ahead it looks for a road that falls away
  float dropShare = 0.8f;

  float restFieldOfView = 56;
  float fastFieldOfView = 68;
  float boostFieldOfView = 8;
  float fastSpeed = 260;  // km/h
  float lensRate = 3;

  float wallGap = 0.6f;
  float minReach = 0.15f;
  float reachRate = 3;

  float orbitDistance = 8.5f;
  float orbitHeight = 1.2f;
  float orbitSpeed = 16;
  float orbitRate = 1.2f;
  float orbitFieldOfView = 46;

  float watchRate = 3;
  float watchDip = 50;  // the steepest look down, so that a car far below drops out of the picture
} SETTINGS;

constexpr CastFilter SCENERY{Layer::Mask(Layer::DEFAULT)};

Quat RoadView(const CarController& car) {
  const Transform& transform = car.GetTransform();
  const Vec3 up = car.IsGrounded() ? car.GroundNormal() : transform.Up();
  const Vec3 nose = Normalized(ProjectOnPlane(transform.Forward(), up));
  const Vec3 path = Normalized(ProjectOnPlane(car.Body().Velocity(), up));
  Vec3 forward = Normalized(Lerp(nose, path, SETTINGS.pathShare * InverseLerp(10, 40, car.ForwardSpeed())));

  const Vec3 ahead = transform.Position() + forward * SETTINGS.dropProbe + up;
  if (const auto road = Physics::Raycast(ahead, -up, SETTINGS.dropProbe, SCENERY); road && road->distance > 1) {
    forward -= up * ((road->distance - 1) / SETTINGS.dropProbe * SETTINGS.dropShare);
  }
  return LookRotation(forward, up);
}

/// Level, whatever the car does, and looking down towards the landing as the car falls.
Quat AirView(const CarController& car, Quat current) {
  const Vec3 velocity = car.Body().Velocity();
  const Vec3 level = ProjectOnPlane(velocity, UP);
  Vec3 heading = Normalized(ProjectOnPlane(current * FORWARD, UP));
  if (heading == Vec3(0)) heading = FORWARD;
  if (glm::length(level) > 8 && glm::dot(level, heading) > 0) heading = Normalized(level);

  const float slope = std::atan2(velocity.y, std::max(glm::length(level), 15.0f));
  return LookRotation(heading + UP * std::tan(slope * (slope > 0 ? SETTINGS.climbShare : SETTINGS.diveShare)));
}

}  // namespace

void ChaseCamera::OnEnable() {
  active = this;
  shouldSnap = true;
}

void ChaseCamera::SetMode(Mode value) {
  mode = value;
  if (target) orbitOffset = GetTransform().Position() - target->GetTransform().Position() - UP * SETTINGS.pivotHeight;
}

void ChaseCamera::ResetCamera() {
  mode = Mode::Chase;
  shouldSnap = true;
}

void ChaseCamera::Follow(CarController& car) {
  if (target) target->onTeleported.Unsubscribe(this);
  target = car;
  car.onTeleported.Subscribe(this, [this] { shouldSnap = true; });
  shouldSnap = true;
}

void ChaseCamera::LateUpdate() {
  CarController* car = PlayerVehicle::Active();
  if (!car) return;
  if (target != car) Follow(*car);

  if (std::exchange(shouldSnap, false)) {
    frame = goal = car->GetTransform().Rotation();
    orbitOffset = ChaseOffset();
    fieldOfView = SETTINGS.restFieldOfView;
    reach = 1;
    airSeconds = 0;
  }
  switch (mode) {
    case Mode::Chase:
      Chase(Time::Delta());
      break;
    case Mode::Cinematic:
      Circle(Time::UnscaledDelta());
      break;
    case Mode::Watch:
      Watch(Time::UnscaledDelta());
      break;
  }
}

Vec3 ChaseCamera::ChaseOffset() const {
  const float roof = target->roofHeight;
  return frame * Vec3(0, roof + height - SETTINGS.pivotHeight, -distance - roof * SETTINGS.setBack);
}

void ChaseCamera::Chase(float seconds) {
  const CarController& car = *target;
  airSeconds = car.IsGrounded() ? 0 : airSeconds + seconds;
  const bool isFlying = airSeconds > SETTINGS.hopSeconds;
  const float easing = SmoothingFactor(isFlying ? SETTINGS.airRate : SETTINGS.groundRate, seconds);
  goal = glm::normalize(glm::slerp(goal, isFlying ? AirView(car, goal) : RoadView(car), easing));
  frame = glm::normalize(glm::slerp(frame, goal, easing));

  const float lens =
      Lerp(SETTINGS.restFieldOfView, SETTINGS.fastFieldOfView, Clamp01(car.Speed() / SETTINGS.fastSpeed));
  fieldOfView = Lerp(fieldOfView, lens + SETTINGS.boostFieldOfView * car.inputs.boost,
                     SmoothingFactor(SETTINGS.lensRate, seconds));

  const Vec3 pivot = car.GetTransform().Position() + frame * UP * SETTINGS.pivotHeight;
  Place(pivot, ChaseOffset(), seconds);
  GetTransform().SetRotation(frame * AngleAxis(SETTINGS.tilt, RIGHT));
}

void ChaseCamera::Circle(float seconds) {
  const float easing = SmoothingFactor(SETTINGS.orbitRate, seconds);
  const Vec3 round = Normalized(ProjectOnPlane(orbitOffset, UP)) * SETTINGS.orbitDistance + UP * SETTINGS.orbitHeight;
  orbitOffset = AngleAxis(SETTINGS.orbitSpeed * seconds, UP) * Lerp(orbitOffset, round, easing);
  fieldOfView = Lerp(fieldOfView, SETTINGS.orbitFieldOfView, easing);

  const Vec3 pivot = target->GetTransform().Position() + UP * SETTINGS.pivotHeight;
  Place(pivot, orbitOffset, seconds);
  GetTransform().LookAt(pivot);
}

void ChaseCamera::Watch(float seconds) {
  const Vec3 toCar = target->GetTransform().Position() - GetTransform().Position();
  Vec3 level = ProjectOnPlane(toCar, UP);
  if (glm::length(level) < 0.1f) level = ProjectOnPlane(GetTransform().Forward(), UP);
  const float dip =
      std::clamp(glm::degrees(std::atan2(-toCar.y, glm::length(level))), -SETTINGS.watchDip, SETTINGS.watchDip);
  const Quat view = LookRotation(Normalized(level)) * AngleAxis(dip, RIGHT);
  GetTransform().SetRotation(
      glm::normalize(glm::slerp(GetTransform().Rotation(), view, SmoothingFactor(SETTINGS.watchRate, seconds))));
}

void ChaseCamera::Place(Vec3 pivot, Vec3 offset, float seconds) {
  const float length = glm::length(offset);
  // Props fly past a chase too quickly to matter, but one that lies beside a parked car would fill the view.
  const CastFilter obstacles = mode == Mode::Chase ? SCENERY : CastFilter{SCENERY.layers | Layer::Mask(Layer::PROP)};
  const auto wall = Physics::Raycast(pivot, Normalized(offset), length + SETTINGS.wallGap, obstacles);
  const float free = wall ? std::max((wall->distance - SETTINGS.wallGap) / length, SETTINGS.minReach) : 1;
  reach = std::min(free, Lerp(reach, 1.0f, SmoothingFactor(SETTINGS.reachRate, seconds)));
  GetTransform().SetPosition(pivot + offset * reach);
}

}  // namespace sky

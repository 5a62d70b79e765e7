/*
 * Virtual cameras enter a registry while they are enabled, and `Aim` is where each kind works out
 * its view. The base class and `FreeLookCamera` first move and then turn, because the direction to
 * the target depends on where the camera stands. `PlayerCamera` takes its own last position as
 * input, so its path depends on earlier frames.
 */
#include "platform/cameras/VirtualCamera.h"

#include "platform/core/Registry.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/ChaseCamera.h"

namespace sky {
namespace {

Quat Heading(const Transform& transform) { return LookRotation(ProjectOnPlane(transform.Forward(), UP)); }

}  // namespace

void VirtualCamera::Aim(float seconds) {
  if (follow) {
    const Vec3 place = follow->Position() + Heading(*follow) * followOffset;
    const float share = seconds > 0 && followRate > 0 ? SmoothingFactor(followRate, seconds) : 1;
    GetTransform().SetPosition(Lerp(GetTransform().Position(), place, share));
  }
  TurnToLookAt();
}

void VirtualCamera::OnEnable() { Registry<VirtualCamera>::Add(this); }

void VirtualCamera::OnDisable() { Registry<VirtualCamera>::Remove(this); }

void VirtualCamera::TurnToLookAt() {
  if (!lookAt) return;
  const Quat straight = LookRotation(lookAt->Position() + lookAtOffset - GetTransform().Position());
  // The left factor turns about the world's vertical and the right one about the camera's own
  // sideways axis, so framing does not roll the picture.
  GetTransform().SetRotation(AngleAxis(-framing.x, UP) * straight * AngleAxis(framing.y, RIGHT));
}

void FreeLookCamera::Orbit(Vec2 degrees) {
  yaw += degrees.x;
  pitch = glm::clamp(pitch + degrees.y, minPitch, maxPitch);
}

void FreeLookCamera::ForceCameraPosition(const Pose& pose) {
  const Vec3 angles = ToEuler(LookRotation(pose.position - Pivot()));
  yaw = angles.y;
  // `Aim` negates the pitch when it builds the direction, so the sign is turned back here.
  pitch = glm::clamp(DeltaAngle(angles.x, 0), minPitch, maxPitch);
  // Set before `Aim`, which overwrites it when there is a `lookAt`.
  GetTransform().SetRotation(pose.rotation);
  Aim(0);
}

void FreeLookCamera::Aim(float) {
  GetTransform().SetPosition(Pivot() + FromEuler({-pitch, yaw, 0}) * FORWARD * distance);
  TurnToLookAt();
}

// The offset is not turned with the target's heading here, so the orbit stays put while the target
// spins.
Vec3 FreeLookCamera::Pivot() const { return (follow ? follow->Position() : Vec3()) + followOffset; }

void VehicleCamera::Aim(float) { fieldOfView = Require<ChaseCamera>().FieldOfView(); }

void PlayerCamera::Aim(float seconds) {
  constexpr float HEAD_HEIGHT = 1.5f;
  constexpr float WALL_CLEARANCE = 0.6f;
  if (!target) return;

  const Vec3 head = target->Position() + UP * HEAD_HEIGHT;
  const Vec3 drawn = Normalized(ProjectOnPlane(GetTransform().Position() - head, UP));
  // Falls back to the place behind the target when the camera has just gone live or stands right
  // above the head, where no level direction exists.
  trail = seconds > 0 && drawn != Vec3() ? drawn : Heading(*target) * -FORWARD;

  const Vec3 offset = trail * distance + UP * (height - HEAD_HEIGHT);
  const float length = glm::length(offset);
  const auto wall = Physics::SphereCast(head, WALL_CLEARANCE, offset / length, length, {Layer::Mask(Layer::DEFAULT)});
  // By default the offset is about 5.63 long, so a wall at 2.8 puts the camera about halfway. It
  // keeps at least 0.3 of the offset, however near the wall is.
  GetTransform().SetPosition(head + offset * (wall ? glm::max(wall->distance / length, 0.3f) : 1));
  GetTransform().LookAt(head);
}

}  // namespace sky

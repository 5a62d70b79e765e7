#pragma once

#include "platform/core/Component.h"

namespace sky {

/// A point of view that draws nothing itself: the `CameraBrain` shows the enabled one of the highest priority, and
/// of those the one enabled last. Without targets it stays wherever its transform is put.
class VirtualCamera : public Component {
 public:
  int priority = 0;
  float fieldOfView = 50;

  Ref<Transform> follow;
  Vec3 followOffset;  ///< turns with the target's heading, but does not tilt with it
  /// How quickly it closes in on its place behind `follow`, per second; 0 holds it there rigidly.
  float followRate = 0;
  Ref<Transform> lookAt;
  Vec3 lookAtOffset;  ///< in world space
  /// Degrees to the right of the picture's middle, and above it, at which `lookAt` is seen.
  Vec2 framing;

  /// Raised when the brain starts to show it.
  Event<> onWentLive;

  /// Moves its transform. `seconds` is 0 when it has just gone live and must be in place at once.
  virtual void Aim(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void TurnToLookAt();
};

/// Circles `follow` as it is dragged, and keeps looking at `lookAt`.
class FreeLookCamera : public VirtualCamera {
 public:
  float distance = 7;
  float yaw = 0;     ///< of the direction from the target to the camera; 0 is +Z
  float pitch = 12;  ///< above the level
  float minPitch = 2;
  float maxPitch = 50;

  void Orbit(Vec2 degrees);
  /// Goes to the point of its orbit nearest to `pose`. The rotation only counts without a `lookAt`.
  void ForceCameraPosition(const Pose& pose);
  void Aim(float seconds) override;

 private:
  Vec3 Pivot() const;
};

/// Shows what the `ChaseCamera` on the same object sees.
class VehicleCamera : public VirtualCamera {
 public:
  void Aim(float seconds) override;
};

/// Trails a character on foot, like a balloon on a string: it turns only as the character draws it round.
class PlayerCamera : public VirtualCamera {
 public:
  Ref<Transform> target;
  float distance = 5.5f;
  float height = 2.7f;

  void Aim(float seconds) override;

 private:
  Vec3 trail = -FORWARD;  // level, from the target to the camera
};

}  // namespace sky

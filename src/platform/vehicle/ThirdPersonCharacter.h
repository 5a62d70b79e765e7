#pragma once

#include "platform/core/Component.h"

namespace sky {

class Animator;
class Rigidbody;

/// Walks the `Rigidbody` on its object, whose origin is between the feet, and tells the `Animator` how fast.
/// The body is dynamic only while this is enabled.
class ThirdPersonCharacter : public Component {
 public:
  float runSpeed = 6;       ///< m/s
  float acceleration = 30;  ///< m/s²
  float turnRate = 14;      ///< per second
  float stride = 1.6f;      ///< metres from one footstep to the next

  Event<> onFootstep;

  /// Level, in world space; a length of 1 is a full run. It holds until the next call.
  void Move(Vec3 direction) { wish = direction; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  Ref<Rigidbody> body;
  Ref<Animator> animator;
  Vec3 wish;
  float sinceFootstep = 0;  // metres
};

/// Steers the character on its object by the player's stick, as seen from the main camera.
class ThirdPersonUserControl : public Component {
 public:
  /// X right and Y away from the camera. The on-screen stick writes it.
  static inline RunLocal<Vec2> stick;

 private:
  void Update() override;
};

}  // namespace sky

#pragma once

#include "platform/core/Component.h"

namespace sky {

/// One corner of a car. Its object stands where the hub is when the car is at rest, and is active for as long as the
/// wheel is on the car.
class CarWheel : public Component {
 public:
  float radius = 0.35f;
  float width = 0.28f;
  /// A child that steers, spins and travels with the spring. The wheel's model hangs under it.
  Ref<GameObject> hub;

  bool IsAttached() const { return GetObject().IsActiveSelf(); }
  bool IsGrounded() const { return isGrounded; }
  bool IsFront() const { return GetTransform().LocalPosition().z > 0; }
  bool IsLeft() const { return GetTransform().LocalPosition().x < 0; }
  // Where it last stood on the ground.
  Vec3 ContactPoint() const { return contactPoint; }
  Vec3 ContactNormal() const { return contactNormal; }

  /// The model is a wheel of radius 1 and width 1 about the X axis, with its face towards +X.
  void SetModel(const Template& source);
  const Template& Model() const { return model; }

 private:
  friend class CarSuspension;
  friend class CarController;

  Template model;
  Vec3 contactPoint;
  Vec3 contactNormal = UP;
  float lift = 0;  // metres above its place at rest
  float spin = 0;  // degrees
  bool isGrounded = false;
};

}  // namespace sky

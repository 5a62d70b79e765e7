#pragma once

#include "platform/core/Math.h"

namespace sky {

/// A working copy of a car's body, which the suspension, the tyres and the air control change in turn during a step.
struct CarMotion {
  Vec3 Up() const { return pose.rotation * UP; }
  Vec3 Forward() const { return pose.rotation * FORWARD; }
  Vec3 PointVelocity(Vec3 point) const { return velocity + glm::cross(spin, point - centerOfMass); }

  void ApplyImpulse(Vec3 impulse, Vec3 point) {
    velocity += impulse / mass;
    spin += inverseInertia * glm::cross(point - centerOfMass, impulse);
  }

  /// The mass that a push at `point` along a unit direction feels.
  float MassAt(Vec3 point, Vec3 direction) const {
    const Vec3 lever = glm::cross(point - centerOfMass, direction);
    return 1 / (1 / mass + glm::dot(lever, inverseInertia * lever));
  }

  Pose pose;
  Vec3 centerOfMass;
  Vec3 velocity;  ///< with this step's gravity in it
  Vec3 spin;      ///< radians a second
  float mass;
  glm::mat3 inverseInertia;
};

}  // namespace sky

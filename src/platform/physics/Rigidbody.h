#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/Collider.h"

namespace sky {

struct BodyProxy;
struct RaycastHit;

/// Moves its object by physics, with the colliders on and below it as its shape.
///
/// The transform holds the true pose during fixed steps and one between two steps for the rest of the frame.
/// Moving the transform teleports a dynamic body, and carries a kinematic one there, pushing what is in its way.
/// Vectors are in world space; angular velocities are radians a second.
class Rigidbody : public Component {
 public:
  explicit Rigidbody(float kilograms = 1);
  ~Rigidbody() override;

  float Mass() const { return mass; }
  void SetMass(float kilograms);
  bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool value);
  /// When false, its colliders touch nothing, meet no trigger and are hit by no cast.
  bool DetectsCollisions() const { return detectsCollisions; }
  void SetDetectCollisions(bool value);
  /// Contacts and torques no longer turn it; its transform still can.
  void SetFreezeRotation(bool value);
  /// The share of its velocity that it loses in a second, 0 to 1.
  void SetDamping(float linear, float angular);
  /// In the object's space. Until it is set, the middle of the solid colliders.
  void SetCenterOfMass(Vec3 local);
  Vec3 WorldCenterOfMass() const;

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  Vec3 PointVelocity(Vec3 point) const;
  /// The inverse of the inertia tensor.
  glm::mat3 InverseInertia() const;

  // Forces, in newtons, act for the next step.
  void AddForceAtPosition(Vec3 force, Vec3 point);
  void AddImpulseAtPosition(Vec3 impulse, Vec3 point);

  /// Puts it there, at rest, without meeting anything on the way.
  void Teleport(const Pose& pose);

  /// A body at rest falls asleep and costs nothing, until it is pushed, moved or hit.
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  /// What its solid colliders touched in the last step: the hardest touch for each pair of colliders.
  const std::vector<Collision>& Contacts() const;
  /// Counts a cast's hit as a touch of `own` in the next step, for the contact hooks: how a wheel meets the road.
  void ReportTouch(Collider& own, const RaycastHit& hit);

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<BodyProxy> proxy;
  float mass;
  bool isKinematic = false;
  bool detectsCollisions = true;
};

}  // namespace sky

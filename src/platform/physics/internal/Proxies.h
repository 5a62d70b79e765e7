#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/MeshSurface.h"

namespace sky {

/// One of the two, or neither for a mesh without triangles.
struct ColliderShape {
  std::unique_ptr<btConvexShape> convex;
  std::unique_ptr<MeshSurface> surface;

  btCollisionShape* Get() const { return surface ? &surface->Shape() : static_cast<btCollisionShape*>(convex.get()); }
};

/// What the world keeps for a collider. Its shape's user pointer leads back here.
struct ColliderProxy {
  explicit ColliderProxy(Collider& owner) : collider(owner) {}

  static ColliderProxy& Of(const btCollisionShape& shape) {
    return *static_cast<ColliderProxy*>(shape.getUserPointer());
  }
  btTransform WorldTransform() const;

  Collider& collider;
  uint32_t id = 0;  // in the order of enabling, which is the order of contacts; 0 while disabled
  int layer = 0;
  bool needsBinding = false;
  bool needsShape = true;

  ColliderShape shape;
  Vec3 scale{1};
  float thickness = 0;  // its least extent
  uint32_t transformVersion = 0;

  BodyProxy* body = nullptr;
  btTransform placement;  // against the body's object, or the world
  std::unique_ptr<btCollisionObject> staticObject;

  // For what can set off a trigger, or is one.
  btDbvtNode* sensorLeaf = nullptr;
  btTransform sweepFrom;
  btTransform sweepTo;
  bool hasMoved = false;
};

/// What the world keeps for a body. Bullet's transform is that of the centre of mass, and `pose` that of the object.
struct BodyProxy {
  explicit BodyProxy(Rigidbody& owner);

  bool IsMoving() const { return isInWorld ? rigid.isActive() : stepsToTarget > 0; }
  /// Moves Bullet's body, and leaves the object's transform alone.
  void Place(const Pose& newPose);
  /// Moves the object's transform, in a way that is not taken for a teleport.
  void Show(const Pose& newPose);
  /// Makes the compound shape and the inertia anew from the solid colliders.
  void Reshape();
  /// The middle of the solid colliders.
  Vec3 Middle() const { return pose.position + pose.rotation * middle; }

  Rigidbody& body;
  btCompoundShape compound{false};
  btRigidBody rigid{1, nullptr, &compound};
  std::vector<ColliderProxy*> colliders;
  std::vector<Collision> contacts;
  int layer = 0;  // of its first solid collider
  bool isInWorld = false;
  bool needsRebuild = false;
  bool isRotationFrozen = false;

  std::optional<Vec3> chosenCenterOfMass;
  Vec3 centerOfMass;
  Vec3 middle;
  float innerRadius = 0;

  Pose pose;
  Pose previousPose;  // a step earlier
  Pose shownPose;     // as last read from the transform
  uint32_t shownVersion = 0;
  bool isShownAtRest = true;

  // A kinematic body spreads a frame's move over the frame's steps.
  Pose target;
  int stepsToTarget = 0;
};

}  // namespace sky

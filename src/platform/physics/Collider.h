#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class Mesh;
class Rigidbody;
struct ColliderProxy;
struct ColliderShape;

/// A shape that things bump into or, as a trigger, pass through and are noticed by.
///
/// It belongs to the nearest `Rigidbody` on or above its object; without one it is static, though it still follows
/// its transform. A trigger meets every collider that belongs to another body, and, when it has a body itself,
/// static triggers too. Sizes are in the object's space. Public fields are read at the first step after enabling.
class Collider : public Component {
 public:
  ~Collider() override;

  Vec3 center;
  float friction = 0.6f;  ///< a contact uses the product of the two
  float bounciness = 0;   ///< likewise

  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool value);
  /// The body that it belongs to, or null.
  Rigidbody* Body() const;
  bool HasTag(std::string_view tag) const { return GetObject().tag == tag; }

 protected:
  Collider();
  /// Has the shape made anew before the next step or cast.
  void Reshape();

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;
  virtual ColliderShape MakeShape(Vec3 scale) const = 0;

  std::unique_ptr<ColliderProxy> proxy;
  bool isTrigger = false;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 boxCenter = {}) : size(boxSize) { center = boxCenter; }

  Vec3 size;

 private:
  ColliderShape MakeShape(Vec3 scale) const override;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = {}) : radius(sphereRadius) {
    center = sphereCenter;
  }

  float radius;

 private:
  ColliderShape MakeShape(Vec3 scale) const override;
};

/// Stands along Y.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2, Vec3 capsuleCenter = {})
      : radius(capsuleRadius), height(capsuleHeight) {
    center = capsuleCenter;
  }

  float radius;
  float height;  ///< from tip to tip

 private:
  ColliderShape MakeShape(Vec3 scale) const override;
};

/// Triangles, or the convex hull of their corners. As a trigger or on a dynamic body it is always the hull.
/// Facets that meet at under 25 degrees count as one smooth surface, whether or not they share vertices.
class MeshCollider : public Collider {
 public:
  MeshCollider(std::vector<Vec3> meshVertices, std::vector<uint32_t> triangleIndices);
  /// Copies the mesh as it is now.
  explicit MeshCollider(const Mesh& mesh);
  /// The convex hull of the points.
  explicit MeshCollider(std::vector<Vec3> hullPoints);

  void SetConvex(bool value);

 private:
  ColliderShape MakeShape(Vec3 scale) const override;

  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;
  bool isConvex = false;
};

/// Adds a collider that is a trigger: `AddTrigger<BoxCollider>(gate, Vec3(20, 10, 2))`.
template <class Shape, class... Args>
Shape& AddTrigger(GameObject& object, Args&&... args) {
  Shape& collider = object.Add<Shape>(std::forward<Args>(args)...);
  collider.SetTrigger(true);
  return collider;
}

/// A touch between two solid colliders, as one of them feels it.
struct Collision {
  Ref<Collider> collider;  ///< the other one
  Vec3 point;
  Vec3 normal;            ///< away from the other collider
  Vec3 relativeVelocity;  ///< of this side against the other, before the touch; m/s

  /// How fast the two were closing, in m/s.
  float ImpactSpeed() const { return glm::max(-glm::dot(relativeVelocity, normal), 0.0f); }
};

}  // namespace sky

/*
 * Turns collider settings into Bullet shapes and keeps each collider's proxy in the current
 * PhysicsWorld while the component is enabled. MakeShape works from the size fields and the scale
 * it is given, and returns either a convex shape or, for some meshes, a triangle surface. A change
 * of trigger or convexity goes through Reshape, which marks the shape as stale and registers the
 * proxy again.
 */
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>
#include <stdexcept>

#include "platform/physics/internal/PhysicsWorld.h"
#include "platform/render/Mesh.h"

namespace sky {
namespace {

/// A hull of more points is simplified, since every contact test visits them all.
constexpr int MAX_HULL_POINTS = 64;
constexpr float HULL_MARGIN = 0.02f;

std::unique_ptr<btConvexShape> MakeHull(const std::vector<Vec3>& points) {
  // Needs at least one point. The stride lets Bullet read the coordinates straight out of the Vec3
  // array.
  auto hull = std::make_unique<btConvexHullShape>(&points[0].x, static_cast<int>(points.size()), sizeof(Vec3));
  if (hull->getNumPoints() > MAX_HULL_POINTS) {
    // The simpler hull is sampled from the surface with its margin, so a margin left on here would
    // swell the result. If the build fails, the full hull stays.
    hull->setMargin(0);
    btShapeHull simpler(hull.get());
    if (simpler.buildHull(0)) {
      hull = std::make_unique<btConvexHullShape>(&simpler.getVertexPointer()->x(), simpler.numVertices());
    }
  }
  hull->setMargin(HULL_MARGIN);
  // The cached bounds include the margin, so they are stale once it changes.
  hull->recalcLocalAabb();
  return hull;
}

}  // namespace

Collider::Collider() : proxy(std::make_unique<ColliderProxy>(*this)) {}
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
  if (std::exchange(isTrigger, value) != value) Reshape();
}

Rigidbody* Collider::Body() const {
  // The search starts at the collider's own object and passes over disabled bodies, so a collider
  // may belong to one further up.
  for (const GameObject* above = &GetObject(); above; above = above->Parent()) {
    if (auto* body = above->Get<Rigidbody>(); body && body->IsActiveAndEnabled()) return body;
  }
  return nullptr;
}

void Collider::Reshape() {
  // Set even while disabled, so the mark is there when the collider is next enabled.
  proxy->needsShape = true;
  if (!IsActiveAndEnabled()) return;
  OnDisable();
  OnEnable();
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*proxy); }
void Collider::OnDisable() { PhysicsWorld::Current().Remove(*proxy); }

ColliderShape BoxCollider::MakeShape(Vec3 scale) const {
  // Bullet takes half extents: a size of (2, 4, 6) at scale (1, -1, 1) gives (1, 2, 3).
  return {std::make_unique<btBoxShape>(ToBullet(glm::abs(size * scale) / 2.0f))};
}

ColliderShape SphereCollider::MakeShape(Vec3 scale) const {
  scale = glm::abs(scale);
  // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) gives 1.5.
  return {std::make_unique<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z}))};
}

ColliderShape CapsuleCollider::MakeShape(Vec3 scale) const {
  scale = glm::abs(scale);
  const float scaledRadius = radius * std::max(scale.x, scale.z);
  // Bullet's capsule height leaves out the two caps: radius 0.5 and height 2 leave 1. A height
  // below the diameter gives 0, which is a sphere.
  return {std::make_unique<btCapsuleShape>(scaledRadius, std::max(height * scale.y - 2 * scaledRadius, 0.0f))};
}

MeshCollider::MeshCollider(std::vector<Vec3> meshVertices, std::vector<uint32_t> triangleIndices)
    : vertices(std::move(meshVertices)), indices(std::move(triangleIndices)) {
  if (std::ranges::any_of(indices, [this](uint32_t index) { return index >= vertices.size(); })) {
    throw std::out_of_range("A mesh collider's triangle names a vertex that the mesh does not have");
  }
}

MeshCollider::MeshCollider(const Mesh& mesh) : MeshCollider(mesh.positions, mesh.triangles) {}
MeshCollider::MeshCollider(std::vector<Vec3> hullPoints) : vertices(std::move(hullPoints)), isConvex(true) {}

void MeshCollider::SetConvex(bool value) {
  if (std::exchange(isConvex, value) != value) Reshape();
}

ColliderShape MeshCollider::MakeShape(Vec3 scale) const {
  if (vertices.empty()) return {};
  std::vector<Vec3> scaled = vertices;
  for (Vec3& vertex : scaled) vertex *= scale;

  const Rigidbody* body = Body();
  // The overlap test for triggers reads the convex shape, so a trigger cannot be a triangle
  // surface.
  if (isConvex || IsTrigger() || (body && !body->IsKinematic())) return {MakeHull(scaled)};
  if (indices.size() < 3) return {};
  return {nullptr, std::make_unique<MeshSurface>(std::move(scaled), indices)};
}

}  // namespace sky

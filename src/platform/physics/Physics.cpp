/*
 * Answers ray and sphere casts against the current PhysicsWorld, and edits which layers meet. Both
 * kinds of cast run through Cast, which flushes pending changes, gathers candidates by their
 * bounds, tests each one exactly and keeps the nearest. Rays are tested in the space of the shape,
 * by a method chosen for boxes, meshes or other convex shapes; spheres are swept in world space.
 */
#include "platform/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/internal/PhysicsWorld.h"

namespace sky::Physics {
namespace {

// An infinite distance is cut to this, since the end point is computed from it and a zero in the
// direction times infinity is not a number.
constexpr float MAX_CAST = 10000;

/// Where a ray meets a shape, as a share of its length, with the normal in the shape's space.
struct LocalHit {
  float fraction;
  Vec3 normal;
};

/// Exact, where Bullet's iterative cast wobbles on a box the size of a town.
std::optional<LocalHit> CastAtBox(Vec3 from, Vec3 to, Vec3 halfSize) {
  // Each axis gives the share of the ray at which it enters and leaves the box's slab; the latest
  // entry and the earliest exit count. Starting at -1 means that a ray which never enters is
  // turned down at the end.
  LocalHit entry{-1, {}};
  float exit = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float travel = to[axis] - from[axis];
    // Along this axis the ray stays where it is: outside the slab it can never hit, inside it the
    // axis sets no limit. This also avoids a division by zero.
    if (travel == 0) {
      if (std::abs(from[axis]) > halfSize[axis]) return std::nullopt;
      continue;
    }
    // The face that the ray enters by looks back at its start. From x = -5 to 5 at a half size of
    // 1, side is -1, the entry (-1 + 5) / 10 = 0.4 and the exit 0.6.
    const float side = travel > 0 ? -1 : 1;
    exit = std::min(exit, (-side * halfSize[axis] - from[axis]) / travel);
    if (const float fraction = (side * halfSize[axis] - from[axis]) / travel; fraction > entry.fraction) {
      entry = {fraction, {}};
      entry.normal[axis] = side;
    }
  }
  // A negative entry means that the ray starts inside or the box lies behind it. An entry after
  // the exit means that it passes by a corner.
  return entry.fraction >= 0 && entry.fraction <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<LocalHit> CastAtMesh(Vec3 from, Vec3 to, MeshSurface& surface) {
  struct Nearest : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;
    btScalar reportHit(const btVector3& normal, btScalar fraction, int /*part*/, int index) override {
      facing = FromBullet(normal);
      triangle = index;
      // Bullet keeps the returned share as the new limit, so later triangles are reported only if
      // they are nearer.
      return fraction;
    }

    Vec3 facing;
    int triangle = -1;
  } nearest(ToBullet(from), ToBullet(to));

  surface.Shape().performRaycast(&nearest, nearest.m_from, nearest.m_to);
  if (nearest.triangle < 0) return std::nullopt;
  const Vec3 normal = surface.SmoothNormal(nearest.triangle, Lerp(from, to, nearest.m_hitFraction));
  // Bullet's facet normal looks towards the ray's start. The smoothed one is turned to the same
  // side, so that a triangle hit from behind also gives a normal that faces the caster.
  return LocalHit{nearest.m_hitFraction, glm::dot(normal, nearest.facing) < 0 ? -normal : normal};
}

std::optional<LocalHit> CastAtShape(Vec3 from, Vec3 to, const ColliderShape& shape) {
  if (shape.surface) return CastAtMesh(from, to, *shape.surface);
  if (shape.convex->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    // Bullet stores a box's extents less its margin; adding it back gives the true faces.
    return CastAtBox(from, to, FromBullet(static_cast<const btBoxShape&>(*shape.convex).getHalfExtentsWithMargin()));
  }
  btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
  btCollisionObject standIn;
  // The ray is already in the shape's space, so the shape sits at the identity and the "world"
  // normal below is a local one.
  btCollisionWorld::rayTestSingle(ToBullet(Pose{from}), ToBullet(Pose{to}), &standIn, shape.Get(),
                                  btTransform::getIdentity(), result);
  if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
  return LocalHit{result.m_closestHitFraction, FromBullet(result.m_hitNormalWorld)};
}

/// Keeps the nearest hit among the colliders that a search of the trees turns up.
class Cast : public btDbvt::ICollide {
 public:
  Cast(Vec3 origin, float sphereRadius, Vec3 direction, float maxDistance, const CastFilter& castFilter)
      : length(std::min(maxDistance, MAX_CAST)),
        radius(sphereRadius),
        from(origin),
        to(origin + direction * length),
        filter(castFilter) {}

  std::optional<RaycastHit> Run() {
    PhysicsWorld& world = PhysicsWorld::Current();
    // Comes before any search, so that colliders changed since the last step are found as they are
    // now.
    world.Flush();
    if (length <= 0) return std::nullopt;

    struct Solids : btBroadphaseAabbCallback {
      explicit Solids(Cast& owner) : cast(owner) {}
      bool process(const btBroadphaseProxy* found) override {
        cast.TestObject(*static_cast<const btCollisionObject*>(found->m_clientObject));
        return true;
      }

      Cast& cast;
    } solids(*this);
    // The box encloses the whole path and so turns up colliders well off a slanting ray; the exact
    // test sorts them out.
    world.Simulation().getBroadphase()->aabbTest(ToBullet(glm::min(from, to) - radius),
                                                 ToBullet(glm::max(from, to) + radius), solids);
    if (filter.hitsTriggers && radius == 0) {
      btDbvt::rayTest(world.Contacts().Sensors().m_root, ToBullet(from), ToBullet(to), *this);
    }
    return nearest;
  }

 private:
  void Process(const btDbvtNode* sensor) override {
    const auto& proxy = *static_cast<const ColliderProxy*>(sensor->data);
    // Solid colliders are met through the broadphase instead.
    if (proxy.collider.IsTrigger()) TestCollider(proxy);
  }

  void TestObject(const btCollisionObject& object) {
    const auto* body = static_cast<const BodyProxy*>(object.getUserPointer());
    // An object without a body carries one collider, found through its shape. A body's colliders
    // are tested one by one, so that the hit names the right one.
    if (!body) return TestCollider(ColliderProxy::Of(*object.getCollisionShape()));
    for (const ColliderProxy* proxy : body->colliders) {
      if (!proxy->collider.IsTrigger()) TestCollider(*proxy);
    }
  }

  void TestCollider(const ColliderProxy& proxy) {
    Rigidbody* body = proxy.body ? &proxy.body->body : nullptr;
    // Without the check of body, a filter that ignores no body would match null with null and drop
    // every static collider.
    if (!(filter.layers & Layer::Mask(proxy.layer)) || (body && body == filter.ignoredBody)) return;
    const btTransform place = proxy.WorldTransform();
    const auto keep = [&](float fraction, Vec3 point, const btVector3& normal) {
      if (nearest && nearest->distance <= fraction * length) return;
      nearest = {&proxy.collider, body, point, FromBullet(normal), fraction * length};
    };

    if (radius > 0) {
      const btSphereShape sphere(radius);
      btCollisionWorld::ClosestConvexResultCallback result(ToBullet(from), ToBullet(to));
      btCollisionObject standIn;
      btCollisionWorld::objectQuerySingle(&sphere, ToBullet(Pose{from}), ToBullet(Pose{to}), &standIn,
                                          proxy.shape.Get(), place, result, 0);
      if (result.hasHit())
        keep(result.m_closestHitFraction, FromBullet(result.m_hitPointWorld), result.m_hitNormalWorld);
    } else if (const auto hit = CastAtShape(FromBullet(place.invXform(ToBullet(from))),
                                            FromBullet(place.invXform(ToBullet(to))), proxy.shape)) {
      keep(hit->fraction, Lerp(from, to, hit->fraction), place.getBasis() * ToBullet(hit->normal));
    }
  }

  float length;
  float radius;  // 0 for a ray
  Vec3 from;
  Vec3 to;
  // Held by reference, so a Cast must not outlive the call that made it; a default filter is gone
  // when that call's full expression ends.
  const CastFilter& filter;
  std::optional<RaycastHit> nearest;
};

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const CastFilter& filter) {
  return Cast(origin, 0, direction, maxDistance, filter).Run();
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     const CastFilter& filter) {
  return Cast(origin, radius, direction, maxDistance, filter).Run();
}

void SetLayersCollide(int first, int second, bool collide) {
  LayerMatrix& matrix = PhysicsWorld::Current().layerMatrix;
  // Both rows are written, so the answer is the same whichever layer is looked up first.
  for (const auto& [row, column] : {std::pair(first, second), std::pair(second, first)}) {
    matrix.at(row) = collide ? matrix.at(row) | Layer::Mask(column) : matrix.at(row) & ~Layer::Mask(column);
  }
}

}  // namespace sky::Physics

#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"

namespace sky {

struct RaycastHit {
  Collider* collider = nullptr;  ///< good for this frame only
  Rigidbody* body = nullptr;     ///< null for a static collider
  Vec3 point;
  Vec3 normal;  ///< on a mesh, smoothed across its facets
  float distance = 0;
};

struct CastFilter {
  LayerMask layers = Layer::ALL;
  const Rigidbody* ignoredBody = nullptr;
  bool hitsTriggers = false;  ///< for rays only
};

namespace Physics {

inline constexpr float GRAVITY = 9.81f;  ///< m/s², downwards

/// The nearest hit along a unit direction; `maxDistance` may be infinite. A cast misses a convex shape that it starts
/// in. A collider that has been moved by its transform is found at its new place from the next step on.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const CastFilter& filter = {});
/// `distance` is how far the sphere's centre gets.
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     const CastFilter& filter = {});

/// Whether colliders of the two layers touch and trigger each other. Set it before they first come close.
void SetLayersCollide(int first, int second, bool collide);

}  // namespace Physics
}  // namespace sky

#include "platform/render/DrawPlan.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "platform/render/Occlusion.h"
#include "platform/render/Renderer.h"

namespace sky {
namespace {

constexpr float SHADOW_RADIUS_SHARE = 0.55f;  // of the shadow distance
constexpr float SHADOW_LEAD_SHARE = 0.42f;    // how far ahead of the camera the map's centre lies
constexpr float SHADOW_REACH = 150;           // metres towards and away from the sun
// Metres from the eye within which a caster's shadow shape gives way to its own, whose every fold then shows: the
// garage and the menus show a figure from under 8 m.
constexpr float SHADOW_SHAPE_DISTANCE = 9;

class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
      planes[axis * 2] = rows[3] + rows[axis];
      planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
  }

  bool Touches(const Bounds& bounds) const { return SweptTouches(bounds, {}); }

  /// Whether the box, moved along `sweep` by any share of it, touches the frustum at some point.
  bool SweptTouches(const Bounds& bounds, Vec3 sweep) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](Vec4 plane) {
      const Vec3 normal(plane);
      return glm::dot(plane, center) + glm::dot(glm::abs(normal), half) + std::max(glm::dot(normal, sweep), 0.0f) >= 0;
    });
  }

 private:
  std::array<Vec4, 6> planes;
};

Mat4 WorldToLocal(const Pose& pose) {
  return glm::translate(glm::mat4_cast(glm::conjugate(pose.rotation)), -pose.position);
}

float AspectOf(Int2 size) { return static_cast<float>(size.x) / size.y; }

Mat4 SunProjection(const View& view, float radius, float texel) {
  const Quat rotation = LookRotation(-view.sky.SunDirection());
  const Vec3 center = view.eye.position + view.eye.rotation * FORWARD * (view.shadowDistance * SHADOW_LEAD_SHARE);
  // The map moves by whole texels, so that the edges of shadows do not crawl.
  const Vec3 snapped = glm::round(glm::conjugate(rotation) * center / texel) * texel;
  return glm::orthoLH_NO(-radius, radius, -radius, radius, -SHADOW_REACH, SHADOW_REACH) *
         WorldToLocal({rotation * snapped, rotation});
}

}  // namespace

DrawPlan::DrawPlan(const View& view, Int2 size, int shadowMapSize) {
  worldToClip = glm::perspectiveLH_NO(glm::radians(view.fieldOfView), AspectOf(size), view.nearClip, view.farClip) *
                WorldToLocal(view.eye);
  const bool hasShadows = view.shadowDistance > 0;
  if (hasShadows) {
    towardSun = view.sky.SunDirection();
    const float radius = view.shadowDistance * SHADOW_RADIUS_SHARE;
    shadowTexel = 2 * radius / shadowMapSize;
    worldToSunClip = SunProjection(view, radius, shadowTexel);
  }

  const Frustum seen(worldToClip);
  const Frustum sunlit(worldToSunClip);
  // A shadow falls away from the sun, at most through the whole depth of the map.
  const Vec3 shadowSweep = -view.sky.SunDirection() * (2 * SHADOW_REACH);
  for (Renderer* renderer : view.renderers) {
    const Material* material = renderer->material.get();
    if (!material || !(view.layerMask >> renderer->GetObject().layer & 1)) continue;
    const auto [mesh, toWorld] = renderer->ShapeFor(view.eye);
    if (!mesh || mesh->IndexCount() == 0) continue;

    const Bounds bounds = mesh->GetBounds().Transformed(toWorld);
    const float nearest = bounds.DistanceTo(view.eye.position);
    if (renderer->drawDistance > 0 && nearest > renderer->drawDistance) continue;

    // Sorting by the nearest point alone would put the ground before everything that stands on it.
    const float distance = (nearest + glm::distance(bounds.Center(), view.eye.position)) / 2;
    const DrawItem item{mesh, material, toWorld, distance, hasShadows && sunlit.Touches(bounds), bounds};
    const bool isOpaque = material->blend == Blend::Opaque;
    // What casts must be able to throw its shadow onto something in view.
    if (item.mayBeShadowed && isOpaque && renderer->castsShadow && !material->isDecal &&
        seen.SweptTouches(bounds, shadowSweep)) {
      DrawItem& caster = casters.emplace_back(item);
      if (renderer->shadowShape && (renderer->castsShapeUpClose || nearest > SHADOW_SHAPE_DISTANCE)) {
        caster.mesh = renderer->shadowShape.get();
      }
    }
    if (seen.Touches(bounds)) (isOpaque ? opaque : blended).push_back(item);
  }

  std::ranges::stable_sort(opaque, {}, &DrawItem::distance);
  std::ranges::stable_sort(blended, {},
                           [](const DrawItem& item) { return std::tuple(!item.material->isDecal, -item.distance); });
}

void DrawPlan::LeaveOutHidden(const View& view, Int2 size) {
  if (view.occluders.empty()) return;
  // What is hidden is still cast, as its shadow may fall into view.
  const OcclusionMap occlusion(view.eye, view.fieldOfView, AspectOf(size), view.nearClip, view.layerMask,
                               view.occluders);
  for (std::vector<DrawItem>* items : {&opaque, &blended}) {
    std::erase_if(*items, [&](const DrawItem& item) {
      if (!occlusion.MayShow(item.bounds)) return true;
      const std::vector<Bounds>& parts = item.mesh->GetPartBounds();
      return !parts.empty() && std::ranges::none_of(parts, [&](const Bounds& part) {
        return occlusion.MayShow(part.Transformed(item.toWorld));
      });
    });
  }
}

}  // namespace sky

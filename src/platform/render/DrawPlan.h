#pragma once

#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace sky {

struct DrawItem {
  const Mesh* mesh;
  const Material* material;
  Mat4 toWorld;
  float distance;      ///< the sort key
  bool mayBeShadowed;  ///< whether it reaches into the shadow map
  Bounds bounds;       ///< in world space
};

/// What a view has to draw, and in which order. What its occluders hide is left out in a second step, which can be
/// worked out while the shadow map is being drawn.
struct DrawPlan {
  DrawPlan(const View& view, Int2 size, int shadowMapSize);
  /// Leaves out of `opaque` and `blended` whatever the view's occluders hide.
  void LeaveOutHidden(const View& view, Int2 size);

  Mat4 worldToClip;
  Mat4 worldToSunClip;
  Vec3 towardSun{0};
  float shadowTexel = 0;  ///< metres

  std::vector<DrawItem> casters;
  std::vector<DrawItem> opaque;   ///< near to far, so that hidden pixels are not shaded
  std::vector<DrawItem> blended;  ///< decals, then far to near
};

}  // namespace sky

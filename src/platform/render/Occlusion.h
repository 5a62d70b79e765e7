#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace sky {

/// Solid boxes within what its object's renderers draw, which hide whatever lies wholly behind them. Each is the cube
/// from -0.5 to 0.5 placed in the object's space, and it must lie inside surfaces that are drawn whenever it is in
/// view from outside it: walls and a roof all round, or other boxes of the same kind.
class Occluder : public Component {
 public:
  std::vector<Mat4> boxes;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// A coarse picture of the view, in which each pixel holds how far off the occluders are behind all of it. It errs
/// only towards drawing: a pixel is counted as hidden only where one box covers all of it, and as far as that box
/// reaches in it.
class OcclusionMap {
 public:
  /// Pixels across; the height follows the view's aspect.
  static constexpr int WIDTH = 240;

  OcclusionMap(const Pose& eye, float fieldOfView, float aspect, float nearClip, uint32_t layerMask,
               std::span<Occluder* const> occluders);

  /// Whether any of the box, in world space, may be seen past the occluders.
  bool MayShow(const Bounds& box) const;

 private:
  /// Where a box lies on the map: the pixels from `first` up to `end`.
  struct Footprint {
    std::array<Vec2, 8> outline;
    Int2 first, end;
    float nearest;
  };

  /// Of a box's corners in view space; none for one that reaches as near as the eye sees.
  std::optional<Footprint> FootprintOf(const std::array<Vec3, 8>& corners) const;
  /// Whether the map is nearer than the box at every pixel of it.
  bool HidesAll(const Footprint& footprint) const;
  /// `cube` places the unit cube in view space.
  void Cover(const Mat4& cube);
  Vec2 ToPixels(Vec3 seen) const;
  Vec3 RayThrough(Vec2 pixels) const;

  Mat4 worldToView;
  Vec2 slope;  ///< of the edges of the view
  float nearClip;
  Int2 size;
  std::vector<float> depths;  ///< metres along the view, row by row
  std::vector<float> reach;   ///< of the box being covered, at the corners of its pixels
};

}  // namespace sky

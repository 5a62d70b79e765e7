/*
 * Draws solid boxes into a coarse depth picture on the CPU, then tests other boxes against it. The
 * constructor takes the occluders' boxes to view space and passes them, by the depth of their
 * centres, to `Cover`, which lowers `depths`; `MayShow` only reads the result. Both project
 * through `FootprintOf`, so what hides and what is hidden are measured on the same pixels. Depths
 * run along the view's z axis, not along the slanting ray. `reach` is scratch space that `Cover`
 * refills for one box at a time.
 */
#include "platform/render/Occlusion.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace sky {
namespace {

constexpr float FAR = std::numeric_limits<float>::infinity();

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Anticlockwise, without repeats.
std::vector<Vec2> ConvexHull(std::array<Vec2, 8> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> hull;
  const auto addTo = [&](size_t floor, Vec2 point) {
    // A turn that is not to the left drops the middle point, so repeated and collinear points go
    // too. `floor` stops the second pass from eating into the lower chain.
    while (hull.size() >= floor + 2 && Cross(hull.back() - hull[hull.size() - 2], point - hull[hull.size() - 2]) <= 0) {
      hull.pop_back();
    }
    hull.push_back(point);
  };
  for (const Vec2& point : points) addTo(0, point);
  // The lower chain ends at the last point in sorted order, which also starts the upper chain, so
  // the way back begins one point later.
  const size_t lower = hull.size() - 1;
  for (auto point = points.rbegin() + 1; point != points.rend(); ++point) addTo(lower, *point);
  hull.pop_back();
  return hull;
}

/// Where the row at `y` lies within the hull; empty when `low` > `high`.
std::pair<float, float> RowWithin(const std::vector<Vec2>& hull, float y) {
  float low = FAR, high = -FAR;
  for (size_t i = 0; i < hull.size(); ++i) {
    const Vec2 from = hull[i], to = hull[(i + 1) % hull.size()];
    if (y < std::min(from.y, to.y) || y > std::max(from.y, to.y)) continue;
    // An edge from (2, 0) to (6, 4) meets row 1 at share 0.25, so x is 3. A level edge would
    // divide by zero and counts with both its ends instead.
    const float share = from.y == to.y ? 0 : (y - from.y) / (to.y - from.y);
    const float x0 = from.x + (to.x - from.x) * share, x1 = from.y == to.y ? to.x : x0;
    low = std::min({low, x0, x1});
    high = std::max({high, x0, x1});
  }
  return {low, high};
}

}  // namespace

void Occluder::OnEnable() { Registry<Occluder>::Add(this); }

void Occluder::OnDisable() { Registry<Occluder>::Remove(this); }

// `translate` acts first on a point, so it is moved relative to the eye and then turned by the
// inverse rotation. An aspect of 1.6 gives 150 rows. `depths` is sized from `size`, which must
// stay declared ahead of it, and starts at infinity, where it hides nothing.
OcclusionMap::OcclusionMap(const Pose& eye, float fieldOfView, float aspect, float near, uint32_t layerMask,
                           std::span<Occluder* const> occluders)
    : worldToView(glm::translate(glm::mat4_cast(glm::conjugate(eye.rotation)), -eye.position)),
      slope(Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView / 2))),
      nearClip(near),
      size(WIDTH, std::max(1, static_cast<int>(std::lround(WIDTH / aspect)))),
      depths(static_cast<size_t>(size.x) * size.y, FAR) {
  // Near to far, so that a box which nearer ones hide is passed over.
  std::vector<std::pair<float, Mat4>> cubes;
  for (const Occluder* occluder : occluders) {
    if (!(layerMask >> occluder->GetObject().layer & 1)) continue;
    const Mat4 toView = worldToView * occluder->GetTransform().Matrix();
    for (const Mat4& box : occluder->boxes) {
      const Mat4 cube = toView * box;
      if (cube[3].z > 0) cubes.emplace_back(cube[3].z, cube);
    }
  }
  std::ranges::sort(cubes, {}, &std::pair<float, Mat4>::first);
  for (const auto& [distance, cube] : cubes) Cover(cube);
}

Vec2 OcclusionMap::ToPixels(Vec3 seen) const { return (Vec2(seen) / (seen.z * slope) * 0.5f + 0.5f) * Vec2(size); }

// Undoes `ToPixels` at depth 1, so the ray times t is the point at depth t.
Vec3 OcclusionMap::RayThrough(Vec2 pixels) const { return {(pixels / Vec2(size) * 2.0f - 1.0f) * slope, 1}; }

std::optional<OcclusionMap::Footprint> OcclusionMap::FootprintOf(const std::array<Vec3, 8>& corners) const {
  Footprint footprint{.nearest = FAR};
  Vec2 low(FAR), high(-FAR);
  for (size_t i = 0; i < corners.size(); ++i) {
    // Reaching round the eye or behind it, it cannot be told for sure what it hides or what hides it.
    if (corners[i].z <= nearClip) return std::nullopt;
    footprint.nearest = std::min(footprint.nearest, corners[i].z);
    footprint.outline[i] = ToPixels(corners[i]);
    low = glm::min(low, footprint.outline[i]);
    high = glm::max(high, footprint.outline[i]);
  }
  // Rounds outward to take in partly touched pixels: 10.3 to 12.1 becomes 10 up to 13. For a box
  // beside the map, clamping leaves `first` at or past `end`.
  footprint.first = glm::max(Int2(glm::floor(low)), Int2(0));
  footprint.end = glm::min(Int2(glm::ceil(high)), size);
  return footprint;
}

// An empty footprint would count as hidden, so both callers rule that out first.
bool OcclusionMap::HidesAll(const Footprint& footprint) const {
  for (int y = footprint.first.y; y < footprint.end.y; ++y) {
    const float* row = &depths[static_cast<size_t>(y) * size.x];
    for (int x = footprint.first.x; x < footprint.end.x; ++x) {
      if (row[x] >= footprint.nearest) return false;
    }
  }
  return true;
}

void OcclusionMap::Cover(const Mat4& cube) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) corners[i] = cube * Vec4((i & 1) - 0.5f, (i >> 1 & 1) - 0.5f, (i >> 2 & 1) - 0.5f, 1);
  const std::optional<Footprint> footprint = FootprintOf(corners);
  if (!footprint || footprint->first.x >= footprint->end.x || footprint->first.y >= footprint->end.y ||
      HidesAll(*footprint)) {
    return;
  }
  const std::vector<Vec2> hull = ConvexHull(footprint->outline);
  float area = 0;
  for (size_t i = 0; i < hull.size(); ++i) area += Cross(hull[i], hull[(i + 1) % hull.size()]);
  if (hull.size() < 3 || area < 1e-3f) return;

  // A ray enters a box where it has crossed the last of the faces turned towards the eye.
  struct Plane {
    Vec3 normal;
    float offset;
  };
  std::array<Plane, 3> facing;
  size_t facingCount = 0;
  const glm::mat3 axes(cube);
  // A mirroring matrix turns the cross products inward; this sign turns them out again.
  const float handedness = glm::determinant(axes) < 0 ? -1.0f : 1.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 across = glm::cross(axes[(axis + 1) % 3], axes[(axis + 2) % 3]) * handedness;
    for (const float side : {-0.5f, 0.5f}) {
      const Vec3 normal = across * (side * 2), middle = Vec3(cube[3]) + axes[axis] * side;
      const float offset = glm::dot(normal, middle);
      // The eye is the origin, so a negative offset means that the face is turned towards it. Two
      // opposite faces cannot both be, hence room for three.
      if (offset < 0 && facingCount < facing.size()) facing[facingCount++] = {normal, offset};
    }
  }
  if (facingCount == 0) return;

  // How far the box is at each corner of the pixels in its reach; a pixel is hidden as far as its farthest corner.
  const Int2 first = footprint->first, end = footprint->end, span = end - first + 1;
  // There is one more corner than pixels each way. Corners that the box misses stay at infinity.
  reach.assign(static_cast<size_t>(span.x) * span.y, FAR);
  for (int y = 0; y < span.y; ++y) {
    const auto [low, high] = RowWithin(hull, static_cast<float>(first.y + y));
    const int from = std::max(first.x, static_cast<int>(std::ceil(low)));
    const int to = std::min(end.x, static_cast<int>(std::floor(high)));
    for (int x = from; x <= to; ++x) {
      const Vec3 ray = RayThrough(Vec2(x, first.y + y));
      float distance = 0;
      for (size_t i = 0; i < facingCount && distance < FAR; ++i) {
        const float toward = glm::dot(facing[i].normal, ray);
        // A face square to the view at depth 5, with a normal of length 1, has offset -5 and
        // `toward` -1 for the middle ray, giving 5. The normal's length cancels in the division. A
        // ray that does not run against a face cannot enter through it.
        distance = toward < 0 ? std::max(distance, facing[i].offset / toward) : FAR;
      }
      reach[static_cast<size_t>(y) * span.x + x - first.x] = distance;
    }
  }
  for (int y = 0; y + 1 < span.y; ++y) {
    const float* above = &reach[static_cast<size_t>(y) * span.x];
    const float* below = above + span.x;
    float* row = &depths[static_cast<size_t>(first.y + y) * size.x + first.x];
    for (int x = 0; x + 1 < span.x; ++x) {
      // Corners at 5, 5, 6 and 6 give 6, while a single one at infinity leaves the pixel as it
      // was. The outer `min` keeps the nearest box.
      row[x] = std::min(row[x], std::max({above[x], above[x + 1], below[x], below[x + 1]}));
    }
  }
}

bool OcclusionMap::MayShow(const Bounds& box) const {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    corners[i] = worldToView *
                 Vec4(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z, 1);
  }
  const std::optional<Footprint> footprint = FootprintOf(corners);
  // Wholly beside the map is for the frustum to tell.
  return !footprint || footprint->first.x >= footprint->end.x || footprint->first.y >= footprint->end.y ||
         !HidesAll(*footprint);
}

}  // namespace sky

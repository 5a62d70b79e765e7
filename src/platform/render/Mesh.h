#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Revision.h"

namespace sky {

/// A box along the axes. It starts empty.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  /// The box around this one once it has been moved.
  Bounds Transformed(const Mat4& matrix) const;
  /// 0 for a point inside.
  float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
};

/// Triangles. Each list beside `positions` has an entry for every position, or is empty.
class Mesh {
 public:
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color32> colors;  ///< white when empty
  std::vector<Vec2> uv0;
  std::vector<uint32_t> triangles;  ///< three indices each; the front is where cross(b - a, c - a) points

  /// For a mesh that nothing reads or changes once it has been drawn, such as merged scenery. The graphics device
  /// then frees the lists above as soon as it holds its own copy, and the bounds and the number of triangles stay.
  bool isStatic = false;

  /// Three for each triangle, also once the lists have been freed.
  size_t IndexCount() const { return triangles.empty() ? freedIndexCount : triangles.size(); }
  /// For the graphics device, once it holds its own copy.
  void FreeLists();

  /// Call it after changing a mesh that has been drawn or measured.
  void MarkChanged();
  /// Empties it and keeps its memory, for a mesh that is built anew each frame.
  void Clear();
  const Bounds& GetBounds() const;
  /// For a mesh of many triangles, boxes that hold all of them between them, each round those of one of a few columns
  /// across the mesh's bounds, so that what hides the parts of a sprawling mesh can be seen to hide all of it. None
  /// for a smaller mesh. They stay once the lists have been freed.
  const std::vector<Bounds>& GetPartBounds() const;
  /// Smooth over the triangles that share a vertex. It marks the mesh as changed.
  void RecalculateNormals();

  const Revision& GetRevision() const { return revision; }

 private:
  mutable std::optional<Bounds> bounds;
  mutable std::optional<std::vector<Bounds>> partBounds;
  size_t freedIndexCount = 0;
  Revision revision;
};

}  // namespace sky

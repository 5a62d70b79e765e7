/*
 * Works out what follows from a mesh's lists: normals, the bounds of the whole and those of its
 * parts. Both kinds of bounds are computed on first request and then cached, so after a change to
 * positions or triangles they stay stale until MarkChanged drops them.
 */
#include "platform/render/Mesh.h"

#include <array>

namespace sky {
namespace {

template <class T>
void Free(std::vector<T>& list) {
  // clear() would keep the capacity; swapping with an empty temporary gives the memory back.
  std::vector<T>().swap(list);
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  Vec3 reach;
  // Each turned axis adds its absolute share: half sizes (1, 1, 2) turned 90 degrees about Y
  // become (2, 1, 1).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

void Mesh::MarkChanged() {
  bounds.reset();
  partBounds.reset();
  freedIndexCount = 0;
  revision.Advance();
}

void Mesh::FreeLists() {
  // Both bounds and the index count have to be taken while the lists are still filled.
  GetBounds();
  GetPartBounds();
  freedIndexCount = IndexCount();
  Free(positions);
  Free(normals);
  Free(colors);
  Free(uv0);
  Free(triangles);
}

void Mesh::Clear() {
  positions.clear();
  normals.clear();
  colors.clear();
  uv0.clear();
  triangles.clear();
  MarkChanged();
}

const Bounds& Mesh::GetBounds() const {
  if (!bounds) {
    bounds.emplace();
    for (const Vec3& position : positions) bounds->Include(position);
  }
  return *bounds;
}

const std::vector<Bounds>& Mesh::GetPartBounds() const {
  // Columns along x and z: the town's blocks, the widest meshes, stand side by side on the ground.
  constexpr size_t PARTED_TRIANGLES = 300;
  constexpr int COLUMNS = 4;
  if (partBounds) return *partBounds;
  partBounds.emplace();
  if (triangles.size() < 3 * PARTED_TRIANGLES) return *partBounds;
  const Bounds& whole = GetBounds();
  // A mesh that is flat along x or z would otherwise divide by zero below.
  const Vec3 extent = glm::max(whole.max - whole.min, Vec3(1e-3f));
  std::array<Bounds, COLUMNS * COLUMNS> columns;
  for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
    const Vec3 middle =
        (positions[triangles[first]] + positions[triangles[first + 1]] + positions[triangles[first + 2]]) / 3.0f;
    // With x from 0 to 40, a middle at 25 gives 2.5 and so column 2; one at 40 gives 4 and is
    // clamped to 3.
    const Int2 column = glm::clamp(Int2(Vec2(middle.x - whole.min.x, middle.z - whole.min.z) /
                                        Vec2(extent.x, extent.z) * static_cast<float>(COLUMNS)),
                                   0, COLUMNS - 1);
    Bounds& part = columns[column.y * COLUMNS + column.x];
    for (size_t corner = first; corner < first + 3; ++corner) part.Include(positions[triangles[corner]]);
  }
  for (const Bounds& part : columns) {
    if (!part.IsEmpty()) partBounds->push_back(part);
  }
  return *partBounds;
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec3 first = positions[triangles[i]];
    // Not normalised, so that a large triangle counts for more.
    const Vec3 normal = glm::cross(positions[triangles[i + 1]] - first, positions[triangles[i + 2]] - first);
    for (size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += normal;
  }
  // Vertices without triangles, or whose normals cancel out, have no length to divide by and get
  // UP.
  for (Vec3& normal : normals) normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : UP;
  MarkChanged();
}

}  // namespace sky

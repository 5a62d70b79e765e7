#include "platform/render/Mesh.h"

namespace sky {
namespace {

template <class T>
void Free(std::vector<T>& list) {
  std::vector<T>().swap(list);
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  Vec3 reach;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

void Mesh::MarkChanged() {
  bounds.reset();
  freedIndexCount = 0;
  revision.Advance();
}

void Mesh::FreeLists() {
  GetBounds();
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

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec3 first = positions[triangles[i]];
    // Not normalised, so that a large triangle counts for more.
    const Vec3 normal = glm::cross(positions[triangles[i + 1]] - first, positions[triangles[i + 2]] - first);
    for (size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += normal;
  }
  for (Vec3& normal : normals) normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : UP;
  MarkChanged();
}

}  // namespace sky

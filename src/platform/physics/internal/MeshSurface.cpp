/*
 * Works out smooth normals for the triangles of a mesh, so that contacts do not catch on the seams
 * between them. FacetAt looks up a triangle's neighbours through the Bullet shape, derives its
 * corner normals and ridges, and caches them. SmoothNormal blends the corner normals, while
 * ContactNormal picks the flat normal or one square to a ridge. Either query may add to the cache,
 * and cached facets rely on the mesh staying as it was constructed.
 */
#include "platform/physics/internal/MeshSurface.h"

#include <algorithm>

#include "platform/physics/internal/BulletMath.h"

namespace sky {
namespace {

constexpr float SMOOTH_COSINE = 0.906f;  // 25 degrees
constexpr float WELD_DISTANCE = 0.005f;
/// A facet that smoothing would bend by more metres than this is a plane in its own right, such as a long ramp.
constexpr float MAX_BULGE = 0.6f;
constexpr float EDGE_REACH = 0.06f;  // how near to an edge a contact is on it

using Corners = std::array<Vec3, 3>;

Vec3 NormalOf(const Corners& corners) {
  return Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
}

int FindCorner(const Corners& corners, Vec3 point) {
  const auto found = std::ranges::find_if(corners, [&](Vec3 c) { return glm::distance(c, point) < WELD_DISTANCE; });
  return found == corners.end() ? -1 : static_cast<int>(found - corners.begin());
}

float AngleAt(const Corners& corners, int corner) {
  const Vec3 next = Normalized(corners[(corner + 1) % 3] - corners[corner]);
  const Vec3 previous = Normalized(corners[(corner + 2) % 3] - corners[corner]);
  return std::acos(glm::clamp(glm::dot(next, previous), -1.0f, 1.0f));
}

struct TriangleCollector : btTriangleCallback {
  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    found.push_back({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
  }

  std::vector<Corners> found;
};

}  // namespace

// Bullet reads both vectors in place through `triangles`, so they must be filled before it and
// never resized. `vertices[0]` needs at least one vertex.
MeshSurface::MeshSurface(std::vector<Vec3> meshVertices, std::vector<uint32_t> triangleIndices)
    : vertices(std::move(meshVertices)),
      indices(std::move(triangleIndices)),
      triangles(static_cast<int>(indices.size() / 3), reinterpret_cast<int*>(indices.data()), 3 * sizeof(uint32_t),
                static_cast<int>(vertices.size()), &vertices[0].x, sizeof(Vec3)),
      shape(&triangles, true) {}

const MeshSurface::Facet& MeshSurface::FacetAt(int triangle) {
  const auto [entry, isNew] = facets.try_emplace(triangle);
  Facet& facet = entry->second;
  if (!isNew) return facet;

  Corners& corners = facet.corners;
  for (int i = 0; i < 3; ++i) corners[i] = vertices[indices[triangle * 3 + i]];
  facet.normal = NormalOf(corners);

  for (int i = 0; i < 3; ++i) {
    TriangleCollector nearby;
    shape.processAllTriangles(&nearby, ToBullet(corners[i] - WELD_DISTANCE), ToBullet(corners[i] + WELD_DISTANCE));
    Vec3 sum;
    for (const Corners& other : nearby.found) {
      const int shared = FindCorner(other, corners[i]);
      if (shared < 0) continue;
      const Vec3 normal = NormalOf(other);
      const bool isSmooth = glm::dot(normal, facet.normal) > SMOOTH_COSINE;
      // Weighting by angle makes the cut of a face irrelevant: two corners of 45 degrees count as
      // much as one of 90.
      if (isSmooth) sum += normal * AngleAt(other, shared);

      const int sharedNext = FindCorner(other, corners[(i + 1) % 3]);
      // Both ends must match for a shared edge. A match for the third corner as well means the
      // same triangle, which the search also returns.
      if (sharedNext < 0 || sharedNext == shared || FindCorner(other, corners[(i + 2) % 3]) >= 0) continue;
      // The three indices add up to 3, so with 0 and 2 shared the far corner is 1. If it lies
      // above this facet's plane, the edge is a valley.
      const bool isValley = glm::dot(other[3 - shared - sharedNext] - corners[i], facet.normal) > 0;
      if (isSmooth || isValley) facet.isRidge[i] = false;
    }
    const Vec3 smooth = Normalized(sum);
    const auto bulge = [&](int step) { return std::abs(glm::dot(smooth, corners[(i + step) % 3] - corners[i])); };
    // Tilted by 5 degrees, a 10 m edge would bulge 0.87 m and keep the flat normal, while a 2 m
    // edge bulges 0.17 m and is smoothed.
    facet.cornerNormals[i] = std::max(bulge(1), bulge(2)) < MAX_BULGE ? smooth : facet.normal;
  }
  return facet;
}

Vec3 MeshSurface::SmoothNormal(int triangle, Vec3 point) {
  const Facet& facet = FacetAt(triangle);
  Vec3 sum;
  for (int i = 0; i < 3; ++i) {
    // Each corner is weighted by the area of the triangle that the point forms with the other two,
    // so at a corner only that corner's normal counts.
    const Vec3 oppositeArea = glm::cross(facet.corners[(i + 1) % 3] - point, facet.corners[(i + 2) % 3] - point);
    sum += facet.cornerNormals[i] * glm::dot(oppositeArea, facet.normal);
  }
  const Vec3 normal = Normalized(sum);
  return normal == Vec3(0) ? facet.normal : normal;
}

Vec3 MeshSurface::ContactNormal(int triangle, Vec3 point, Vec3 normal, Vec3 bodyCenter) {
  const Facet& facet = FacetAt(triangle);
  if (facet.normal == Vec3(0)) return normal;
  const Vec3 face = glm::dot(bodyCenter - point, facet.normal) < 0 ? -facet.normal : facet.normal;

  int ridges = 0;
  Vec3 ridge;
  for (int i = 0; i < 3; ++i) {
    const Vec3 along = Normalized(facet.corners[(i + 1) % 3] - facet.corners[i]);
    if (!facet.isRidge[i] || glm::length(ProjectOnPlane(point - facet.corners[i], along)) > EDGE_REACH) continue;
    ++ridges;
    ridge = along;
  }
  if (ridges > 1) return normal;
  const Vec3 acrossRidge = ProjectOnPlane(normal, ridge);
  // The length is the sine of the angle between normal and ridge, so a normal within 30 degrees of
  // the ridge's own direction falls back to the face.
  return ridges == 1 && glm::length(acrossRidge) > 0.5f ? glm::normalize(acrossRidge) : face;
}

}  // namespace sky

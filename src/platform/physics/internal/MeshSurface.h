#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

namespace sky {

/// A triangle mesh that hides its seams from what rolls or slides over it. Everything is in the mesh's space.
class MeshSurface {
 public:
  MeshSurface(std::vector<Vec3> meshVertices, std::vector<uint32_t> triangleIndices);

  btBvhTriangleMeshShape& Shape() { return shape; }

  /// The normal of the smooth surface that the facets stand for, on the triangle's front.
  Vec3 SmoothNormal(int triangle, Vec3 point);
  /// The direction in which the triangle may push a body whose middle is at `bodyCenter`. `normal` is what the lone
  /// triangle would answer, which at a seam points along the surface and stops a sliding body dead.
  Vec3 ContactNormal(int triangle, Vec3 point, Vec3 normal, Vec3 bodyCenter);

 private:
  struct Facet {
    std::array<Vec3, 3> corners;
    Vec3 normal;
    std::array<Vec3, 3> cornerNormals;
    std::array<bool, 3> isRidge{true, true, true};  // the edge from that corner to the next juts out, or is open
  };

  /// Worked out when first needed: a run touches few of a level's triangles.
  const Facet& FacetAt(int triangle);

  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;
  btTriangleIndexVertexArray triangles;
  btBvhTriangleMeshShape shape;
  std::unordered_map<int, Facet> facets;
};

}  // namespace sky

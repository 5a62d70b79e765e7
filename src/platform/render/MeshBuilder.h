#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace sky {

class Mesh;

/// A closed figure in a plane, in either direction.
using Outline = std::vector<Vec2>;

/// A rectangle; `corner` cuts its corners off.
Outline RectOutline(Vec2 center, Vec2 size, float corner = 0);
Outline OvalOutline(Vec2 center, Vec2 radii, int sides = 12);
/// With one tip straight up.
Outline StarOutline(Vec2 center, float outerRadius, float innerRadius, int tips = 5);

struct LoftOptions {
  bool closed = true;   ///< the last point of a ring joins its first
  bool capped = false;  ///< the first and last rings, which must be convex, are filled
  /// The colour of the face that starts at a ring and a point, in place of the current one. CLEAR leaves it out.
  std::function<Color(int ring, int point)> faceColor;
};

/// Collects vertex-coloured shapes into one mesh. Each shape takes the current colour, crease angle and transform.
///
///     MeshBuilder post;
///     post.Paint(0x8A94A6).Cylinder({0, 0, 0}, {0, 3, 0}, 0.1f);
///     post.At({0, 3, 0}, {0, 45, 0}, [&] { post.Paint(0xFFB703).Box({}, {1, 0.6f, 0.1f}, 0.03f); });
///     renderer.mesh = post.Build();
class MeshBuilder {
 public:
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color32 color;
    Vec2 uv;
  };
  using Shapes = std::function<void()>;

  static constexpr float FLAT = 1, CREASED = 50, SMOOTH = 180;

  MeshBuilder& Paint(Color value);
  MeshBuilder& Paint(uint32_t rgb) { return Paint(Color::Hex(rgb)); }
  /// Faces of one shape that meet at less than this angle are shaded as one surface. It starts at CREASED.
  MeshBuilder& Crease(float degrees);

  /// Adds `shapes` in a space placed within the current one. A negative scale mirrors them properly.
  MeshBuilder& At(const Mat4& placement, const Shapes& shapes);
  /// The space that shapes are added in now.
  const Mat4& Placement() const { return transform; }
  MeshBuilder& At(Vec3 position, Vec3 eulerAngles, const Shapes& shapes);
  MeshBuilder& At(Vec3 position, Vec3 eulerAngles, Vec3 scale, const Shapes& shapes);
  /// Adds `shapes` as they are and again with X negated.
  MeshBuilder& Mirrored(const Shapes& shapes);
  /// Adds `shapes` `count` times, turned evenly about the axis.
  MeshBuilder& Around(Vec3 unitAxis, int count, const Shapes& shapes);

  // Flat faces. Seen from the front, their corners run clockwise.
  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
  /// `a` takes the lower-left corner of `uv` and `b` its upper-left.
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv = {{0, 0}, {1, 1}});

  MeshBuilder& Box(Vec3 center, Vec3 size, float bevel = 0);
  /// A box of the given width and height that runs from one point to the other.
  MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0);
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 12);
  MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius = 0, int sides = 12);
  MeshBuilder& Sphere(Vec3 center, float radius, int sides = 12) { return Ellipsoid(center, Vec3(radius), sides); }
  MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 12);
  /// The two points are the centres of its round ends.
  MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int sides = 10);
  /// Lies flat, around the Y axis.
  MeshBuilder& Torus(Vec3 center, float radius, float tubeRadius, int sides = 16, int tubeSides = 6);
  /// A pipe with closed ends along a path.
  MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
  /// Turns a profile of (radius, height) about the Y axis. Where the profile rises, the surface faces outwards.
  /// `bandColors`, when given, has a colour for each stretch of the profile.
  MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides = 12, const std::vector<Color>& bandColors = {});
  /// A skin over rings of equally many points. It faces outwards when, looking from each ring to the next, the
  /// points run clockwise: for a road, from its left edge over the top to its right edge.
  MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& rings, const LoftOptions& options = {});
  /// A slab between two depths along Z, from an outline in X and Y that may be concave.
  MeshBuilder& Extrude(const Outline& outline, float fromZ, float toZ);
  /// Like a sticker: copies what lies under a convex outline in X and Y of the faces of `surface` that look along
  /// +Z and lie beyond Z = 0, lifted off them. `surface` is another builder, and is not under the current transform.
  MeshBuilder& Decal(const MeshBuilder& surface, const Outline& outline, float lift = 0.006f);

  /// Copies keep their own colours, multiplied by `tint`.
  MeshBuilder& Append(const MeshBuilder& other, Color tint = WHITE);
  MeshBuilder& Append(const Mesh& mesh, Color tint = WHITE);

  const std::vector<Vertex>& Vertices() const { return vertices; }
  /// Three for each triangle.
  const std::vector<uint32_t>& Indices() const { return indices; }
  bool IsEmpty() const { return indices.empty(); }
  std::shared_ptr<Mesh> Build() const;
  /// The triangles sorted by their middles into squares of `side` on the ground, a builder for each square that has
  /// any, so that a large piece of scenery can be left out in parts where it is out of view.
  std::vector<MeshBuilder> Tiles(float side) const;

 private:
  /// Three or four corners; a triangle repeats its last.
  struct Face {
    int corners[4];
    Color32 color;
  };

  void AddFaces(const std::vector<Vec3>& points, const std::vector<Face>& faces);
  uint32_t AddVertex(Vertex local);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void SetTransform(const Mat4& matrix);

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  Color color = WHITE;
  float creaseAngle = CREASED;
  Mat4 transform{1};
  glm::mat3 normalTransform{1};
  bool isMirrored = false;
};

}  // namespace sky

/*
 * Turns shape calls into vertex and index lists, and those into a Mesh. Most solids reduce to
 * rings of points that Loft joins into faces; AddFaces then welds the points, works out creased or
 * smooth normals and emits triangles through AddVertex and AddTriangle, where the current
 * transform and its change of winding are applied. Quad skips the welding, while Decal and Tiles
 * write finished vertices directly. At swaps the transform around a callback, so shapes nest. The
 * code that fills outlines counts on them running clockwise.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "platform/render/Mesh.h"

namespace sky {
namespace {

using Vertex = MeshBuilder::Vertex;
using Ring = std::vector<Vec3>;

// Points are welded in the shape's own space, before the transform, so a step is 0.1 mm only where
// nothing is scaled.
constexpr float WELD_STEPS_PER_METRE = 10000;
constexpr float MIN_DECAL_FACING = 0.12f;  // cosine; a sticker would smear over steeper faces

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 OnCircle(float turns) { return {std::cos(2 * PI * turns), std::sin(2 * PI * turns)}; }

Outline Clockwise(Outline outline) {
  // The sum is twice the signed area, positive for a counter-clockwise figure: (0,0), (1,0),
  // (1,1), (0,1) gives 2 and is reversed.
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area > 0) std::ranges::reverse(outline);
  return outline;
}

Ring AtDepth(const Outline& outline, float z) {
  Ring ring;
  for (Vec2 point : outline) ring.emplace_back(point, z);
  return ring;
}

/// A space at `from` whose Z points at `to`.
Mat4 Pointing(Vec3 from, Vec3 to) {
  const Vec3 direction = Normalized(to - from);
  const Vec3 up = std::abs(direction.y) > 0.999f ? FORWARD : UP;
  return glm::translate(Mat4(1), from) * glm::mat4_cast(LookRotation(direction, up));
}

/// A space at `from` whose Y points at `to`.
Mat4 Standing(Vec3 from, Vec3 to) { return Pointing(from, to) * glm::mat4_cast(AngleAxis(90, RIGHT)); }

/// For each point, the index of one point that stands for all at the same place.
std::vector<int> Weld(const std::vector<Vec3>& points) {
  std::vector<std::pair<std::tuple<long, long, long>, int>> cells;
  cells.reserve(points.size());
  for (Vec3 point : points) {
    point *= WELD_STEPS_PER_METRE;
    cells.push_back({{std::lround(point.x), std::lround(point.y), std::lround(point.z)}, int(cells.size())});
  }
  // Sorting puts the points of one cell side by side, lowest index first, and that index stands
  // for them all. Points at x = 0, 1 and 0.00002 give 0, 1, 0.
  std::ranges::sort(cells);
  std::vector<int> welded(points.size());
  for (size_t i = 0, first = 0; i < cells.size(); ++i) {
    if (cells[i].first != cells[first].first) first = i;
    welded[cells[i].second] = cells[first].second;
  }
  return welded;
}

/// Cuts a clockwise outline into triangles, one ear at a time.
std::vector<glm::ivec3> Triangulate(const Outline& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<glm::ivec3> triangles;
  // Stops when two points are left or a whole turn finds no ear, so an outline that crosses itself
  // cannot loop for ever. A square numbered 0 to 3 clockwise gives the ears (3, 0, 1) and (3, 1,
  // 2).
  for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
    const glm::ivec3 ear(left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]);
    const Vec2 a = outline[ear.x], b = outline[ear.y], c = outline[ear.z];
    const auto blocks = [&](int other) {
      const Vec2 p = outline[other];
      return p != a && p != b && p != c && Cross(b - a, p - a) <= 0 && Cross(c - b, p - b) <= 0 &&
             Cross(a - c, p - c) <= 0;
    };
    // Zero is let through so that points along a straight edge are removed too; AddFaces drops the
    // flat triangles this makes.
    if (Cross(b - a, c - b) <= 0 && std::ranges::none_of(left, blocks)) {
      triangles.push_back(ear);
      left.erase(left.begin() + at);
      misses = 0;
    } else {
      ++at;
      ++misses;
    }
  }
  return triangles;
}

/// Keeps the piece of a convex polygon that lies on the positive side of a plane.
void Clip(std::vector<Vertex>& polygon, Vec4 plane, std::vector<Vertex>& scratch) {
  scratch.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
    const float fromSide = glm::dot(plane, Vec4(from.position, 1)), toSide = glm::dot(plane, Vec4(to.position, 1));
    // A point on the plane counts as outside, but comes back as the cut point when a neighbour is
    // inside.
    if (fromSide > 0) scratch.push_back(from);
    if ((fromSide > 0) == (toSide > 0)) continue;
    const float t = fromSide / (fromSide - toSide);
    scratch.push_back({Lerp(from.position, to.position, t), Lerp(from.normal, to.normal, t), {}, {}});
  }
  polygon.swap(scratch);
}

}  // namespace

Outline RectOutline(Vec2 center, Vec2 size, float corner) {
  Outline outline;
  for (Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    const Vec2 tip = center + side * size * 0.5f;
    const Vec2 alongX = tip - Vec2(side.x * corner, 0), alongY = tip - Vec2(0, side.y * corner);
    // Going clockwise, the two cut points swap order at every other corner. Around the origin,
    // size (2, 2) and corner 0.25 give (-0.75, -1), then (-1, -0.75), at the lower left.
    outline.push_back(side.x == side.y ? alongX : alongY);
    if (corner > 0) outline.push_back(side.x == side.y ? alongY : alongX);
  }
  return outline;
}

Outline OvalOutline(Vec2 center, Vec2 radii, int sides) {
  Outline outline;
  for (int i = 0; i < sides; ++i) outline.push_back(center + radii * OnCircle(-float(i) / sides));
  return outline;
}

Outline StarOutline(Vec2 center, float outerRadius, float innerRadius, int tips) {
  Outline outline;
  for (int i = 0; i < 2 * tips; ++i) {
    outline.push_back(center + (i % 2 ? innerRadius : outerRadius) * OnCircle(0.25f - 0.5f * i / tips));
  }
  return outline;
}

MeshBuilder& MeshBuilder::Paint(Color value) {
  color = value;
  return *this;
}

MeshBuilder& MeshBuilder::Crease(float degrees) {
  creaseAngle = degrees;
  return *this;
}

void MeshBuilder::SetTransform(const Mat4& matrix) {
  transform = matrix;
  // The inverse transpose keeps normals at right angles to faces that are scaled unevenly. It
  // needs a matrix with an inverse, so no axis may be scaled to 0.
  normalTransform = glm::transpose(glm::inverse(glm::mat3(matrix)));
  isMirrored = glm::determinant(glm::mat3(matrix)) < 0;
}

// The placement acts before the outer transform, so calls nest. Only the transform is put back: a
// paint or crease set inside `shapes` stays in force.
MeshBuilder& MeshBuilder::At(const Mat4& placement, const Shapes& shapes) {
  const Mat4 outer = transform;
  SetTransform(outer * placement);
  shapes();
  SetTransform(outer);
  return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 eulerAngles, const Shapes& shapes) {
  return At(position, eulerAngles, Vec3(1), shapes);
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 eulerAngles, Vec3 scale, const Shapes& shapes) {
  return At(glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(eulerAngles)), scale), shapes);
}

MeshBuilder& MeshBuilder::Mirrored(const Shapes& shapes) {
  const Color startColor = color;
  shapes();
  // `shapes` runs twice and may change the paint, so the second run is given the first one's
  // starting colour.
  return Paint(startColor).At({}, {}, {-1, 1, 1}, shapes);
}

MeshBuilder& MeshBuilder::Around(Vec3 unitAxis, int count, const Shapes& shapes) {
  const Color startColor = color;
  for (int i = 0; i < count; ++i) Paint(startColor).At(glm::mat4_cast(AngleAxis(360.0f * i / count, unitAxis)), shapes);
  return *this;
}

uint32_t MeshBuilder::AddVertex(Vertex local) {
  local.position = transform * Vec4(local.position, 1);
  local.normal = Normalized(normalTransform * local.normal);
  vertices.push_back(local);
  return static_cast<uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  // A repeated index means no area, which is how the second half of a three-cornered face
  // disappears. A mirroring transform turns the winding round, and swapping two corners turns it
  // back.
  if (a != b && b != c && c != a) indices.insert(indices.end(), {a, isMirrored ? c : b, isMirrored ? b : c});
}

void MeshBuilder::AddFaces(const std::vector<Vec3>& points, const std::vector<Face>& faces) {
  struct Junction {
    std::vector<int> faces;
    std::vector<std::pair<Vertex, uint32_t>> made;
  };
  const std::vector<int> welded = Weld(points);
  std::vector<Junction> junctions(points.size());
  std::vector<Vec3> areas(faces.size()), normals(faces.size());
  for (int i = 0; i < std::ssize(faces); ++i) {
    const auto corner = [&](int index) { return points[welded[faces[i].corners[index]]]; };
    // The cross product of the diagonals is twice the area, along the normal, also for a triangle
    // that repeats its last corner. Faces that welding has collapsed keep a zero normal and are
    // skipped below.
    areas[i] = glm::cross(corner(2) - corner(0), corner(3) - corner(1));
    if (glm::length(areas[i]) < 1e-9f) continue;
    normals[i] = glm::normalize(areas[i]);
    for (int point : faces[i].corners) {
      std::vector<int>& around = junctions[welded[point]].faces;
      // Repeated or welded corners bring up the same face again, and its area must count only once
      // per point.
      if (around.empty() || around.back() != i) around.push_back(i);
    }
  }

  // At the default 50 degrees the limit is about 0.64: a 45 degree bevel (0.71) blends into its
  // neighbour, while box sides at 90 degrees (0) keep a hard edge.
  const float minCosine = std::cos(glm::radians(creaseAngle));
  const auto vertexAt = [&](int face, int point) {
    // Weighting by area keeps the large faces flat and lets their bevels do the turning.
    Vec3 sum;
    for (int other : junctions[point].faces) {
      if (other == face || glm::dot(normals[other], normals[face]) >= minCosine) sum += areas[other];
    }
    const Vec3 normal = glm::length(sum) > 1e-9f ? glm::normalize(sum) : normals[face];
    const Vertex vertex{points[point], normal, faces[face].color, {}};
    // Faces that agree on normal and colour share a vertex; the others get their own, which makes
    // the hard edge.
    for (const auto& [made, index] : junctions[point].made) {
      if (made.normal == vertex.normal && made.color == vertex.color) return index;
    }
    return junctions[point].made.emplace_back(vertex, AddVertex(vertex)).second;
  };
  for (int i = 0; i < std::ssize(faces); ++i) {
    // A clear face is left out only here, after its area has counted towards the normals of the
    // faces around the gap.
    if (normals[i] == Vec3(0) || faces[i].color.a == 0) continue;
    uint32_t made[4];
    for (int corner = 0; corner < 4; ++corner) made[corner] = vertexAt(i, welded[faces[i].corners[corner]]);
    AddTriangle(made[0], made[1], made[2]);
    AddTriangle(made[0], made[2], made[3]);
  }
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
  AddFaces({a, b, c}, {{{0, 1, 2, 2}, color}});
  return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv) {
  const Vec3 normal = Normalized(glm::cross(Normalized(c - a), Normalized(d - b)));
  const uint32_t first = AddVertex({a, normal, color, uv.position});
  AddVertex({b, normal, color, {uv.position.x, uv.Max().y}});
  AddVertex({c, normal, color, uv.Max()});
  AddVertex({d, normal, color, {uv.Max().x, uv.position.y}});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
  return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, float bevel) {
  const float back = center.z - size.z / 2, front = center.z + size.z / 2;
  bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
  const Outline side = RectOutline(center, size, bevel);
  if (bevel <= 0) return Loft({AtDepth(side, back), AtDepth(side, front)}, {.capped = true});
  Outline end;
  // Loft needs rings of equal length and a bevelled side has two points per corner, so each corner
  // of the ends is doubled; welding makes each pair one point again. A 1 m cube with a bevel of
  // 0.1 has ends 0.8 m wide and rings at -0.5, -0.4, 0.4 and 0.5 from its centre.
  for (Vec2 corner : RectOutline(center, Vec2(size) - 2 * bevel)) end.insert(end.end(), 2, corner);
  return Loft({AtDepth(end, back), AtDepth(side, back + bevel), AtDepth(side, front - bevel), AtDepth(end, front)},
              {.capped = true});
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
  const float length = glm::distance(from, to);
  return At(Pointing(from, to), [&] { Box({0, 0, length / 2}, {section, length}, bevel); });
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
  return Cone(from, to, radius, radius, sides);
}

// A radius of 0 welds its ring into one point: the side quads become triangles and the cap there
// vanishes.
MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  return At(Pointing(from, to), [&] {
    Loft({AtDepth(OvalOutline({}, Vec2(fromRadius), sides), 0),
          AtDepth(OvalOutline({}, Vec2(toRadius), sides), glm::distance(from, to))},
         {.capped = true});
  });
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
  const int bands = std::max(3, (sides + 1) / 2);
  std::vector<Vec2> profile;
  // Half a unit circle from the bottom pole to the top, rising so that the surface faces outwards.
  // The scale passed to At then stretches the sphere.
  for (int i = 0; i <= bands; ++i) profile.push_back(OnCircle(0.5f * i / bands - 0.25f));
  return At(center, {}, radii, [&] { Lathe(profile, sides); });
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides) {
  const int bands = std::max(2, (sides + 2) / 4);
  const Vec2 top(0, glm::distance(from, to));
  std::vector<Vec2> profile;
  // Two quarter circles; the step between them, from (radius, 0) to (radius, length), is the
  // straight wall. With 10 sides each has 3 bands, which makes 8 profile points.
  for (int i = -bands; i <= 0; ++i) profile.push_back(radius * OnCircle(0.25f * i / bands));
  for (int i = 0; i <= bands; ++i) profile.push_back(top + radius * OnCircle(0.25f * i / bands));
  return At(Standing(from, to), [&] { Lathe(profile, sides); });
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float tubeRadius, int sides, int tubeSides) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= tubeSides; ++i) {
    // The remainder makes the last point exactly equal to the first, so that welding closes the
    // tube.
    profile.push_back(Vec2(radius, 0) + tubeRadius * OnCircle(float(i % tubeSides) / tubeSides));
  }
  return At(center, {}, [&] { Lathe(profile, sides); });
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
  if (path.size() < 2) return *this;
  std::vector<Ring> rings;
  Vec3 up = Pointing(path[0], path[1])[1];
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 in = Normalized(path[i] - path[i ? i - 1 : 0]);
    const Vec3 out = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
    const Vec3 along = Normalized(in + out);
    up = Normalized(ProjectOnPlane(up, along));  // carried from ring to ring, so that the pipe does not twist
    Ring& ring = rings.emplace_back();
    for (Vec2 point : OvalOutline({}, Vec2(radius), sides)) {
      ring.push_back(path[i] + glm::cross(up, along) * point.x + up * point.y);
    }
  }
  return Loft(rings, {.capped = true});
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, const std::vector<Color>& bandColors) {
  // The negative radius reverses the circle, so that its points in X and Z run clockwise when seen
  // along +Y, as Loft needs.
  const Outline circle = OvalOutline({}, {1, -1}, sides);
  std::vector<Ring> rings;
  for (Vec2 step : profile) {
    Ring& ring = rings.emplace_back();
    for (Vec2 point : circle) ring.emplace_back(point.x * step.x, step.y, point.y * step.x);
  }
  // A profile of n points has n - 1 bands, and `at` throws if `bandColors` is given but shorter
  // than that.
  return Loft(rings, {.faceColor = [&](int band, int) { return bandColors.empty() ? color : bandColors.at(band); }});
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& rings, const LoftOptions& options) {
  if (rings.size() < 2) return *this;
  const int count = static_cast<int>(rings[0].size()), lastRing = static_cast<int>(rings.size()) - 1;
  std::vector<Vec3> points;
  for (const Ring& ring : rings) {
    // Checked before any face is added, so a throw leaves the builder's lists as they were.
    if (std::ssize(ring) != count) throw std::invalid_argument("The rings of a loft differ in length");
    points.insert(points.end(), ring.begin(), ring.end());
  }
  std::vector<Face> faces;
  for (int ring = 0; ring < lastRing; ++ring) {
    for (int point = 0; point < (options.closed ? count : count - 1); ++point) {
      // With rings of 4, point 3 of ring 1 is 7 and its neighbour wraps round to 4, so the face is
      // 7, 11, 8, 4.
      const int here = ring * count + point, beside = ring * count + (point + 1) % count;
      faces.push_back(
          {{here, here + count, beside + count, beside}, options.faceColor ? options.faceColor(ring, point) : color});
    }
  }
  // Each cap is a fan from its ring's first point, which is why the ring must be convex. The two
  // wind opposite ways to face apart, and take the current paint, not `faceColor`.
  for (int point = 1, last = lastRing * count; options.capped && point + 1 < count; ++point) {
    faces.push_back({{0, point, point + 1, point + 1}, color});
    faces.push_back({{last, last + point + 1, last + point, last + point}, color});
  }
  AddFaces(points, faces);
  return *this;
}

MeshBuilder& MeshBuilder::Extrude(const Outline& outline, float fromZ, float toZ) {
  const Outline clockwise = Clockwise(outline);
  const Ring back = AtDepth(clockwise, std::min(fromZ, toZ)), front = AtDepth(clockwise, std::max(fromZ, toZ));
  std::vector<Face> backFaces, frontFaces;
  for (glm::ivec3 ear : Triangulate(clockwise)) {
    backFaces.push_back({{ear.x, ear.y, ear.z, ear.z}, color});
    frontFaces.push_back({{ear.x, ear.z, ear.y, ear.y}, color});
  }
  // Ends and walls go in by separate calls and so share no normals: the rims stay hard at any
  // crease angle. Loft's own caps could not fill a concave outline.
  AddFaces(back, backFaces);
  AddFaces(front, frontFaces);
  return Loft({back, front});
}

MeshBuilder& MeshBuilder::Decal(const MeshBuilder& surface, const Outline& outline, float lift) {
  // The work is done in the surface's own space, so the copies keep its winding.
  const Outline clockwise = Clockwise(outline);
  const Mat4 planeToSurface = glm::transpose(glm::inverse(transform));
  std::vector<Vec4> planes{planeToSurface * Vec4(FORWARD, 0)};
  for (size_t i = 0; i < clockwise.size(); ++i) {
    const Vec2 edge = clockwise[(i + 1) % clockwise.size()] - clockwise[i], inward(edge.y, -edge.x);
    // Right of a clockwise edge is inside. The edge from (-1, -1) to (-1, 1) gives the inward
    // direction (2, 0) and the offset 2, so x = 0 scores 2 and is kept, while x = -1.5 scores -1
    // and is cut. A repeated point has no direction and adds no plane.
    if (edge != Vec2(0)) planes.push_back(planeToSurface * Vec4(inward, 0, -glm::dot(inward, clockwise[i])));
  }
  const Vec3 facing = Normalized(Vec3(transform[2]));
  std::vector<Vertex> polygon, scratch;
  for (size_t i = 0; i < surface.indices.size(); i += 3) {
    const auto corner = [&](int index) -> const Vertex& { return surface.vertices[surface.indices[i + index]]; };
    const Vec3 area = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    // Drops triangles that lean more than about 83 degrees from the decal's Z or face away; the
    // equality also drops those without area.
    if (glm::dot(area, facing) <= MIN_DECAL_FACING * glm::length(area)) continue;
    polygon = {corner(0), corner(1), corner(2)};
    for (size_t plane = 0; plane < planes.size() && !polygon.empty(); ++plane) Clip(polygon, planes[plane], scratch);
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vertex& vertex : polygon) {
      // Added without AddVertex, because these positions are already in the surface's space and
      // must not be transformed again.
      vertices.push_back({vertex.position + vertex.normal * lift, Normalized(vertex.normal), color, {}});
    }
    for (uint32_t n = 2; n < polygon.size(); ++n) indices.insert(indices.end(), {first, first + n - 1, first + n});
  }
  return *this;
}

std::vector<MeshBuilder> MeshBuilder::Tiles(float side) const {
  struct Tile {
    MeshBuilder mesh;
    std::unordered_map<uint32_t, uint32_t> indexHere;
  };
  std::map<std::pair<int, int>, Tile> tiles;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 middle =
        (vertices[indices[i]].position + vertices[indices[i + 1]].position + vertices[indices[i + 2]].position) / 3.0f;
    // Rounding down keeps the squares on either side of zero apart: with a side of 100, x = -30
    // falls in -1 and x = 30 in 0. A triangle is never split, so it may reach beyond its square.
    Tile& tile = tiles[{static_cast<int>(std::floor(middle.x / side)), static_cast<int>(std::floor(middle.z / side))}];
    for (size_t corner = i; corner < i + 3; ++corner) {
      const auto [entry, isNew] = tile.indexHere.try_emplace(indices[corner], tile.mesh.vertices.size());
      if (isNew) tile.mesh.vertices.push_back(vertices[indices[corner]]);
      tile.mesh.indices.push_back(entry->second);
    }
  }
  std::vector<MeshBuilder> meshes;
  meshes.reserve(tiles.size());
  for (auto& [square, tile] : tiles) meshes.push_back(std::move(tile.mesh));
  return meshes;
}

// The copies take this builder's current transform; that of `other` is already in its vertices.
// `other` must not be this builder, because its lists are read while these grow.
MeshBuilder& MeshBuilder::Append(const MeshBuilder& other, Color tint) {
  const auto first = static_cast<uint32_t>(vertices.size());
  for (Vertex vertex : other.vertices) {
    if (tint != WHITE) vertex.color = vertex.color.ToColor() * tint;
    AddVertex(vertex);
  }
  for (size_t i = 0; i < other.indices.size(); i += 3) {
    AddTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh, Color tint) {
  MeshBuilder copy;
  copy.indices = mesh.triangles;
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    // Without normals, every vertex points up. A mesh whose lists have been freed adds nothing.
    copy.vertices.push_back({mesh.positions[i], mesh.normals.empty() ? UP : mesh.normals[i],
                             mesh.colors.empty() ? Color32() : mesh.colors[i],
                             mesh.uv0.empty() ? Vec2() : mesh.uv0[i]});
  }
  return Append(copy, tint);
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
  auto mesh = std::make_shared<Mesh>();
  // One UV other than zero is enough to write them all, so the list is either empty or as long as
  // `positions`, as Mesh requires.
  const bool isMapped = std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.uv != Vec2(0); });
  // Exactly as long as they need to be: a static mesh that is never drawn keeps them for as long as it lives.
  mesh->positions.reserve(vertices.size());
  mesh->normals.reserve(vertices.size());
  mesh->colors.reserve(vertices.size());
  if (isMapped) mesh->uv0.reserve(vertices.size());
  for (const Vertex& vertex : vertices) {
    mesh->positions.push_back(vertex.position);
    mesh->normals.push_back(vertex.normal);
    mesh->colors.push_back(vertex.color);
    if (isMapped) mesh->uv0.push_back(vertex.uv);
  }
  mesh->triangles = indices;
  return mesh;
}

}  // namespace sky

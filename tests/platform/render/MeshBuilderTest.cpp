/*
 * Checks meshes by measuring their triangles instead of comparing vertex lists. ForEachTriangle
 * turns the builder's index list into area vectors, which the tests add up to a volume, an area or
 * a facing direction. Vertex counts then show where corners are shared. The builders are filled
 * directly, with no app or renderer running.
 */
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include "platform/render/Mesh.h"

namespace sky {
namespace {

/// Calls `visit` with each triangle's first vertex and a vector out of its front that is as long as its area.
template <class Visitor>
void ForEachTriangle(const MeshBuilder& builder, Visitor visit) {
  const auto corner = [&](size_t i) { return builder.Vertices()[builder.Indices()[i]]; };
  // Steps by whole triangles, so the index count has to be a multiple of three: the corners at i +
  // 1 and i + 2 are read unchecked.
  for (size_t i = 0; i < builder.Indices().size(); i += 3) {
    const Vec3 a = corner(i).position;
    // The order of the corners decides the sign of the cross product, so a triangle wound the
    // wrong way gives a vector pointing into the solid.
    visit(corner(i), glm::cross(corner(i + 1).position - a, corner(i + 2).position - a) / 2.0f);
  }
}

// A hole or a face turned inwards changes the volume that the triangles enclose.
TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
  const Outline letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const struct {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    float volume;
  } solids[] = {
      {"box",
       [](auto& b) {
         b.Box({}, {1, 2, 3});
       },
       6},
      {"bevelled box", [](auto& b) { b.Box({}, Vec3(2), 0.2f); }, 7.56f},
      {"beam",
       [](auto& b) {
         // The beam is as long as the vector (0, 3, 4), which is 5, and its section is 1 by 2,
         // hence a volume of 10.
         b.Beam({}, {0, 3, 4}, {1, 2});
       },
       10},
      {"cylinder",
       [](auto& b) {
         b.Cylinder({}, {0, -2, 0}, 1, 48);
       },
       2 * PI},
      {"cone",
       [](auto& b) {
         b.Cone({}, {3, 0, 0}, 1, 0, 48);
       },
       PI},
      {"sphere", [](auto& b) { b.Sphere({}, 1, 48); }, 4 * PI / 3},
      {"capsule",
       [](auto& b) {
         // A cylinder of length 2 gives 2 PI and the two half spheres at its ends 4 PI / 3,
         // together 10 PI / 3.
         b.Capsule({}, {0, 0, 2}, 1, 48);
       },
       10 * PI / 3},
      {"torus", [](auto& b) { b.Torus({}, 2, 0.5f, 48, 48); }, PI * PI},
      {"tube",
       [](auto& b) {
         b.Tube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 1, 48);
       },
       2 * PI},
      {"concave slab", [&](auto& b) { b.Extrude(letterL, 2, 0); }, 6},
      {"appended mesh", [](auto& b) { b.Append(*MeshBuilder().Box({}, Vec3(1)).Build()); }, 1},
  };
  for (const auto& solid : solids) {
    MeshBuilder builder;
    // Moves the solid off the origin, where a missing face cannot cancel out, and adds its mirror
    // image. The sum therefore holds two copies, which is why it is halved below.
    builder.Mirrored([&] { builder.At({5, 1, 2}, {20, 30, 40}, [&] { solid.add(builder); }); });
    float volume = 0, worstNormal = 1;
    ForEachTriangle(builder, [&](const MeshBuilder::Vertex& vertex, Vec3 area) {
      // The signed volume of the tetrahedron between the triangle and the origin. Inward faces
      // count as negative.
      volume += glm::dot(vertex.position, area) / 3;
      worstNormal = std::min(worstNormal, glm::dot(vertex.normal, glm::normalize(area)));
    });
    // One percent leaves room for flat sides: a circle of 48 sides has about 0.3 % less area than
    // a true one.
    EXPECT_NEAR(volume / 2, solid.volume, solid.volume * 0.01f) << solid.name;
    EXPECT_GT(worstNormal, 0.5f) << solid.name;
  }
}

TEST(MeshBuilder, TilesSortEachTriangleWholeByItsMiddleAndKeepItsFaceAndColour) {
  const Color red = Color::Hex(0xFF0000), blue = Color::Hex(0x0000FF);
  MeshBuilder builder;
  builder.Paint(red).Box({5, 0, 5}, Vec3(2));
  // Across the line between two squares, with both of its triangles' middles beyond it.
  builder.Paint(blue).Quad({9, 0, 1}, {9, 0, 3}, {19, 0, 3}, {19, 0, 1});
  builder.Paint(red).Box({-5, 0, 25}, Vec3(2));
  const auto areaOf = [](const MeshBuilder& mesh) {
    float area = 0;
    ForEachTriangle(mesh, [&](const MeshBuilder::Vertex& first, Vec3 front) {
      EXPECT_NE(first.color, Color32(WHITE));
      area += glm::length(front);
    });
    return area;
  };

  // The squares are 10 wide. The quad's triangles have their middles at x = 12.3 and 15.7, so both
  // belong to the square from 10 to 20, and each box has a square of its own.
  const std::vector<MeshBuilder> tiles = builder.Tiles(10);
  ASSERT_EQ(tiles.size(), 3u);
  size_t triangles = 0;
  float area = 0;
  for (const MeshBuilder& tile : tiles) {
    triangles += tile.Indices().size() / 3;
    area += areaOf(tile);
  }
  // An equal count shows that no triangle was cut at a border, and the equal area that none was
  // swapped for another size.
  EXPECT_EQ(triangles, builder.Indices().size() / 3);
  EXPECT_FLOAT_EQ(area, areaOf(builder));
  EXPECT_EQ(tiles[2].Vertices().size(), 4u) << "the quad keeps its shared corners";
}

TEST(MeshBuilder, SharesVerticesOnlyAcrossEdgesGentlerThanTheCrease) {
  // Six faces with four corners each make 24 when no edge is shared; smoothing across all edges
  // leaves the 8 corners of the cube.
  EXPECT_EQ(MeshBuilder().Box({}, Vec3(1)).Vertices().size(), 24u);
  EXPECT_EQ(MeshBuilder().Crease(MeshBuilder::SMOOTH).Box({}, Vec3(1)).Vertices().size(), 8u);
}

TEST(MeshBuilder, ADecalCoversWhatIsUnderItsOutlineOnTheFacingSideOnly) {
  MeshBuilder wall, sticker;
  wall.Box({}, Vec3(2));
  // Half of the outline hangs over the edge of the wall.
  sticker.At({}, {0, 90, 0}, [&] { sticker.Decal(wall, RectOutline({1, 0}, {1, 1}), 0.01f); });
  Vec3 total;
  ForEachTriangle(sticker, [&](const MeshBuilder::Vertex& vertex, Vec3 area) {
    EXPECT_NEAR(vertex.position.x, 1.01f, 1e-4f);
    total += area;
  });
  // The outline reaches from 0.5 to 1.5 across a face that ends at 1, so half of its area of 1
  // remains. The positive sign shows that it faces away from the wall.
  EXPECT_NEAR(total.x, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace sky

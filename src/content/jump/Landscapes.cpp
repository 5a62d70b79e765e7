/*
 * Draws the landmark models as simple shapes and keeps a table with one landscape for each theme,
 * which LandscapeOf hands out by reference. The table names the models by function pointer, so
 * they share one signature even where a model ignores the random source. They stand on y = 0 with
 * their front towards -Z, and larger ones are put together from helpers such as the house and the
 * canopy. Paint holds for the shapes after it, so a shape without its own takes the last colour
 * set.
 */
#include "content/jump/Landscapes.h"

#include "content/models/ModelKit.h"
#include "content/track/TrackScenery.h"
#include "platform/core/Random.h"

// Everything here is two or three times as large as life, so that it reads from the air.
namespace sky {
namespace {

constexpr Color WOOD = Color::Hex(0x9A6238);
constexpr Color LEAVES = Color::Hex(0x35A84A);
constexpr Color NEEDLES = Color::Hex(0x1E8060);
constexpr Color SNOW = Color::Hex(0xF6FAFF);
constexpr Color GLOW = Color::Hex(0xFFE9A0);
constexpr Color BRIGHTS[] = {Swatch::RED, Swatch::AMBER, Swatch::TEAL, Swatch::BLUE, Color::Hex(0xFF5FA2)};

// The kind is a template argument because the landmark table stores plain function pointers, which
// cannot carry a value along. The random index picks one of three variants.
template <SceneryKind KIND>
void ModelScenery(MeshBuilder& mesh, Random& random) {
  mesh.Append(*SceneryMesh(KIND, random.Index(3)));
}

/// With a gable, a door and two windows at the front.
void ModelHouse(MeshBuilder& mesh, Vec3 size, Color walls, Color roof) {
  // size.y is the height of the walls; the ridge rises above it by 0.8 of the half width. A barn
  // 26 wide and 13 high has its ridge at 13 + 13 * 0.8 = 23.4. The front plane lies 0.3 before the
  // wall, so that door and windows do not flicker against it.
  const float half = size.x / 2, ridge = size.y + half * 0.8f, front = -size.z / 2 - 0.3f;
  mesh.Paint(walls).Extrude({{-half, 0}, {-half, size.y}, {0, ridge}, {half, size.y}, {half, 0}}, -size.z / 2,
                            size.z / 2);
  // Keep the order of the corners, up at the low x and down at the high one: the winding decides
  // from which side a quad shows.
  const auto panel = [&](Color color, Vec2 low, Vec2 high) {
    mesh.Paint(color).Quad({low, front}, {low.x, high.y, front}, {high, front}, {high.x, low.y, front});
  };
  panel(WHITE, {-half * 0.25f, 0}, {half * 0.25f, size.y * 0.75f});
  mesh.Mirrored([&] {
    panel(GLOW, {half * 0.45f, size.y * 0.4f}, {half * 0.8f, size.y * 0.75f});
    // The roof carries the slope of the gable on past the wall. With a half width of 13 and a
    // ridge at 23.4, the eaves lie at x = 15.6 and y = 23.4 - 0.8 * 15.6 = 10.92. These factors
    // and the 0.8 of the ridge must change together.
    const Vec2 eaves(half * 1.2f, size.y - half * 0.16f), thickness(0, half * 0.16f);
    mesh.Paint(roof).Extrude({{0, ridge}, Vec2(0, ridge) + thickness, eaves + thickness, eaves}, front - 1, 1 - front);
  });
}

/// A block of flats with rows of windows all round, some of them lit.
void ModelFlats(MeshBuilder& mesh, Random& random) {
  constexpr Color FRONTS[] = {Color::Hex(0xFF9F68), Color::Hex(0x6FC3F2), Color::Hex(0xF7D774), Color::Hex(0xF28FB1)};
  constexpr float WIDTH = 30, STOREY = 8;
  // Three to seven storeys, which makes the block 27 to 59 high.
  const int storeys = 3 + random.Index(5);
  const float height = STOREY * static_cast<float>(storeys) + 3;
  mesh.Paint(random.Pick(FRONTS)).Box(UP * (height / 2), {WIDTH, height, WIDTH});
  mesh.Paint(Swatch::IVORY).Box(UP * (height + 1), {WIDTH + 2, 2, WIDTH + 2});
  mesh.Around(UP, 4, [&] {
    for (int storey = 0; storey < storeys; ++storey) {
      const float low = STOREY * static_cast<float>(storey) + 3.5f, high = low + 4, z = -WIDTH / 2 - 0.3f;
      for (const float x : {-12.0f, 2.0f}) {
        mesh.Paint(random.Chance(0.35f) ? GLOW : Color::Hex(0x2B4170))
            .Quad({x, low, z}, {x, high, z}, {x + 10, high, z}, {x + 10, low, z});
      }
    }
  });
}

// The parts are spaced by their roofs: the barn's eaves end at x = 15.6, the silo begins at 17,
// and the small house ends at -20.4 on the other side.
void ModelFarm(MeshBuilder& mesh, Random& random) {
  ModelHouse(mesh, {26, 13, 36}, Color::Hex(0xD93A32), random.Chance(0.5f) ? Swatch::IVORY : Swatch::GRAPHITE);
  mesh.At({24, 0, 4}, {}, [&] {
    // Pairs of radius and height, with one colour for each band between neighbours: six points,
    // five colours.
    mesh.Lathe({{7, 0}, {7, 22}, {7, 25}, {7, 30}, {5, 34}, {0, 36}}, 8,
               {Swatch::CHROME, Swatch::BLUE, Swatch::CHROME, Swatch::RED, Swatch::RED});
  });
  mesh.At({-30, 0, -6}, {}, [&] { ModelHouse(mesh, {16, 9, 18}, Swatch::IVORY, Swatch::ORANGE); });
}

void ModelHaystack(MeshBuilder& mesh, Random&) { mesh.Paint(0xF7C948).Lathe({{5, 0}, {4.6f, 5}, {0, 9}}, 6); }

void ModelTree(MeshBuilder& mesh, Random& random) {
  const Color leaves = random.Chance(0.25f) ? Color::Hex(0x9BD23C) : LEAVES.Shaded(random.Range(0.85f, 1.1f));
  mesh.Paint(WOOD).Lathe({{1.3f, 0}, {1, 6}}, 3);
  // The crown starts as a point at 4, inside the trunk that ends at 6, so no gap shows between
  // them.
  mesh.Paint(leaves).Lathe({{0, 4}, {7.5f, 8}, {6.5f, 15}, {0, 20}}, 5);
}

void ModelHill(MeshBuilder& mesh, Random& random) {
  const Color grass = Color::Hex(0x5DBE4C).Shaded(random.Range(0.85f, 1.05f));
  // The rim lies 1 below the ground, so that the edge of the hill stays buried.
  ModelMound(mesh, random, {{200, -1}, {140, 38}, {70, 66}, {0, 74}}, {grass, grass.Shaded(1.06f), grass.Shaded(1.12f)},
             9, 0.18f);
}

void ModelPalm(MeshBuilder& mesh, Random& random) {
  const Vec3 crown(random.Range(-4, 4), 21, 0);
  mesh.Paint(WOOD).Cone({}, crown, 1.3f, 0.7f, 3);
  mesh.Paint(LEAVES.Shaded(random.Range(0.9f, 1.2f))).At(crown, {}, [&] {
    mesh.Around(UP, 6, [&] {
      const Vec3 left(-2.4f, 1.6f, 5), right(2.4f, 1.6f, 5), tip(0, -3, 11);
      // The frond's two triangles are added again with the winding reversed, so that it shows from
      // below as well as from above.
      mesh.Triangle({}, left, right).Triangle(left, tip, right).Triangle({}, right, left).Triangle(left, right, tip);
    });
  });
}

/// A cone of alternating gores.
void ModelCanopy(MeshBuilder& mesh, Color color, float radius, float rim, float peak, int pairs) {
  // The angle of one gore. A coloured and a white one make a pair, so four pairs give 45 degrees a
  // gore and eight gores in all.
  const Quat gore = AngleAxis(180.0f / pairs, UP);
  const Vec3 top = UP * peak, a(0, rim, radius), b = gore * a, c = gore * b;
  mesh.Around(UP, pairs, [&] {
    mesh.Paint(color).Triangle(top, a, b).Triangle(top, b, a);
    mesh.Paint(WHITE).Triangle(top, b, c).Triangle(top, c, b);
  });
}

void ModelParasol(MeshBuilder& mesh, Random& random) {
  mesh.Paint(WHITE).Lathe({{0.3f, 0}, {0.3f, 8}}, 3);
  ModelCanopy(mesh, random.Pick(BRIGHTS), 7.5f, 6.5f, 9.5f, 4);
  mesh.Paint(random.Pick(BRIGHTS)).Quad({4, 0.3f, -9}, {4, 0.3f, 0}, {9, 0.3f, 0}, {9, 0.3f, -9});
}

void ModelBeachHuts(MeshBuilder& mesh, Random& random) {
  for (const float x : {-14.0f, 0.0f, 14.0f}) {
    mesh.At({x, 0, 0}, {}, [&] { ModelHouse(mesh, {10, 8, 11}, random.Pick(BRIGHTS), WHITE); });
  }
}

void ModelYacht(MeshBuilder& mesh, Random& random) {
  // The hull reaches from -4 to 2, so that y = 0 is the waterline.
  mesh.Paint(WHITE).Extrude({{-13, -4}, {-16, 2}, {19, 2}, {11, -4}}, -4, 4);
  mesh.Extrude({{1, 4}, {1, 33}, {16, 4}}, -0.2f, 0.2f);
  mesh.Paint(random.Pick(BRIGHTS)).Extrude({{-14, 5}, {0, 37}, {0, 5}}, -0.2f, 0.2f);
}

void ModelMesa(MeshBuilder& mesh, Random& random) {
  constexpr Color RUST = Color::Hex(0xC8552E), CLAY = Color::Hex(0xE57F45), CHALK = Color::Hex(0xF8CE9A);
  // The layers are shares of this height and stretch with it: at 100 the bands part at 25, 50, 60
  // and 88. Near the top the radius grows again from 33 to 35, which makes the cap jut out.
  const float top = random.Range(70, 115);
  ModelMound(
      mesh, random,
      {{62, -1}, {42, top * 0.25f}, {37, top * 0.5f}, {36, top * 0.6f}, {33, top * 0.88f}, {35, top}, {0, top + 2}},
      {CLAY, RUST, CHALK, RUST, CLAY, CHALK}, 7, 0.2f);
}

void ModelCactus(MeshBuilder& mesh, Random& random) {
  mesh.Paint(Color::Hex(0x3FA65A).Shaded(random.Range(0.85f, 1.1f))).Lathe({{1.7f, 0}, {1.7f, 15}, {0, 17}}, 4);
  for (const float side : {-1.0f, 1.0f}) {
    // Drawn anew for each arm, so the two differ. An arm ends 6 above its elbow, at 15 at most,
    // and stays below the trunk's tip at 17.
    const float elbow = random.Range(5, 9);
    mesh.Beam({0, elbow, 0}, {side * 5.2f, elbow, 0}, {1.8f, 1.8f});
    mesh.At({side * 4.4f, elbow, 0}, {}, [&] { mesh.Lathe({{1.2f, 0}, {1.2f, 4.5f}, {0, 6}}, 4); });
  }
}

void ModelBoulder(MeshBuilder& mesh, Random& random) {
  ModelMound(mesh, random, {{7, 0}, {5, 5}, {0, 7}}, {Color::Hex(0xB9603A), Color::Hex(0xD98A55)}, 5, 0.25f);
}

void ModelSnowyPine(MeshBuilder& mesh, Random& random) {
  const Color needles = NEEDLES.Shaded(random.Range(0.85f, 1.15f));
  // Between 9 and 9.2 the radius jumps from 4 to 6, which forms the underside of the upper tier.
  // That band and the tip are the white ones.
  mesh.Lathe({{8, 0}, {4, 9}, {6, 9.2f}, {2.6f, 17}, {0, 25}}, 5, {needles, SNOW, needles, SNOW});
}

void ModelChalet(MeshBuilder& mesh, Random& random) {
  ModelHouse(mesh, {24, 11, 22}, random.Chance(0.5f) ? WOOD : Color::Hex(0xC8453A), SNOW);
  mesh.Paint(Swatch::STEEL).Box({6, 19, 4}, {3, 9, 3});
}

void ModelSnowman(MeshBuilder& mesh, Random& random) {
  mesh.Paint(SNOW).Sphere(UP * 7.0f, 9, 8).Sphere(UP * 19.0f, 6.5f, 8).Sphere(UP * 28.0f, 4.6f, 8);
  mesh.Paint(random.Pick(BRIGHTS)).Cylinder(UP * 23.4f, UP * 25.2f, 4.8f, 8);
  mesh.Paint(Swatch::ORANGE).Cone({0, 28, -4}, {0, 27.6f, -9.5f}, 1, 0, 4);
  mesh.Paint(Swatch::INK).Lathe({{5.4f, 31}, {3.2f, 31.8f}, {3.4f, 37}, {0, 37}}, 8);
  mesh.Mirrored([&] {
    mesh.Paint(Swatch::INK).Box({1.6f, 29.4f, -4}, Vec3(0.9f));
    mesh.Paint(WOOD).Cone({5, 20, 0}, {14, 26, 0}, 0.7f, 0.3f, 3);
  });
}

void ModelFloodlight(MeshBuilder& mesh, Random&) {
  mesh.Paint(Swatch::STEEL).Lathe({{2.4f, 0}, {1.2f, 62}}, 4);
  mesh.At({0, 66, 0}, {-20, 0, 0}, [&] {
    mesh.Paint(Swatch::GRAPHITE).Box({}, {22, 13, 2});
    for (int lamp = 0; lamp < 6; ++lamp) {
      // Whole-number division and remainder give two rows of three: lamp 4 is in column 1 and row
      // 1, so x = 1 * 7 - 7 = 0 and y = 1 * 6 - 3 = 3.
      mesh.Paint(WHITE).Box({lamp % 3 * 7 - 7, lamp / 3 * 6 - 3, -1.2f}, {5.6f, 4.8f, 1});
    }
  });
}

void ModelBigTop(MeshBuilder& mesh, Random& random) {
  const Color color = random.Pick(BRIGHTS);
  // The wall stops at 10, just under the canopy, which is about 11 high at this radius and juts
  // out to 22.
  mesh.Paint(color.Shaded(0.8f)).Lathe({{19, 0}, {19, 10}}, 12);
  ModelCanopy(mesh, color, 22, 9, 24, 6);
}

std::vector<Color> Colors(std::initializer_list<uint32_t> rgbs) {
  std::vector<Color> colors;
  for (const uint32_t rgb : rgbs) colors.push_back(Color::Hex(rgb));
  return colors;
}

}  // namespace

// The table is built on the first call and lives as long as the program, so callers may keep the
// reference.
const Landscape& LandscapeOf(ArenaTheme theme) {
  using enum Zone;
  // In the order of the themes.
  static const Landscape LANDSCAPES[] = {
      {.plots = Colors({0x7CC84E, 0x66B944, 0x94D45A, 0xF2D060, 0x7CC84E, 0xE6B94A, 0xB98552, 0x58AE4C}),
       .lanes = Color::Hex(0x3F9A44),
       .landmarks = {{ModelFarm, Fieldside, 6},
                     {ModelFarm, Anywhere, 7},
                     {ModelScenery<SceneryKind::Turbines>, Far, 5, {1.2f, 1.6f}},
                     {ModelHill, Far, 34, {0.9f, 2}},
                     {ModelTree, Fieldside, 70, {0.9f, 1.5f}},
                     {ModelHaystack, Fieldside, 24},
                     {ModelTree, Anywhere, 90, {1, 1.7f}}}},
      {.plots = Colors({0xF0D08E, 0xEBC682, 0xF3D89C, 0xE6BE7A}),
       .isIsland = true,
       .landmarks = {{ModelScenery<SceneryKind::Islands>, Far, 14, {1, 2.2f}},
                     {ModelBeachHuts, Lining, 8},
                     {ModelYacht, Far, 40, {1, 1.8f}},
                     {ModelParasol, Fieldside, 50},
                     {ModelPalm, Fieldside, 60, {1, 1.5f}},
                     {ModelPalm, Anywhere, 90, {1, 1.7f}},
                     {ModelParasol, Anywhere, 30}}},
      {.plots = Colors({0xEBAE6C, 0xE6A262, 0xF0B878, 0xE29A5C}),
       .landmarks = {{ModelMesa, Lining, 12, {0.8f, 1.05f}},
                     {ModelMesa, Anywhere, 40, {0.8f, 1.7f}},
                     {ModelMesa, Far, 46, {1.6f, 3}},
                     {ModelCactus, Fieldside, 40, {0.9f, 1.4f}},
                     {ModelCactus, Anywhere, 50, {1, 1.6f}},
                     {ModelBoulder, Anywhere, 90, {0.7f, 2}}}},
      {.plots = Colors({0xEAF2FC, 0xE2ECFA, 0xF3F8FF, 0xDAE7F8}),
       .landmarks = {{ModelScenery<SceneryKind::Peaks>, Far, 26, {1, 2}},
                     {ModelSnowman, Lining, 6, {1, 1.3f}},
                     {ModelChalet, Fieldside, 14},
                     {ModelChalet, Anywhere, 10},
                     {ModelSnowyPine, Fieldside, 90, {0.9f, 1.6f}},
                     {ModelSnowyPine, Anywhere, 170, {1, 1.9f}}}},
      {.plots = Colors({0x74C94F, 0x68BE4A, 0x80D05A}),
       .lanes = Color::Hex(0xE2D8C8),
       .landmarks = {{ModelFlats, Lining, 32},
                     {ModelFlats, Anywhere, 70, {0.9f, 1.4f}},
                     {ModelFlats, Far, 50, {1.5f, 2.6f}},
                     {ModelHill, Far, 20, {1, 2}},
                     {ModelTree, Anywhere, 120, {0.8f, 1.3f}}}},
      {.plots = Colors({0x27356E, 0x2C3C7A, 0x232F64}),
       .lanes = Color::Hex(0x6A5AE0),
       .landmarks = {{ModelFloodlight, Lining, 14},
                     {ModelFlats, Far, 110, {1.8f, 3.6f}},
                     {ModelBigTop, Fieldside, 16, {0.9f, 1.3f}},
                     {ModelBigTop, Anywhere, 24, {1, 1.5f}}}},
  };
  // The theme's value is the index and is not checked, so a new theme needs its own row at the
  // matching position.
  return LANDSCAPES[static_cast<int>(theme)];
}

}  // namespace sky

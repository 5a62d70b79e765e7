/*
 * Builds the low-poly scenery in code and strews it around a track, on the floor or in the air.
 * For each kind that the layout lists, AddTrackScenery takes the row in STREWINGS, gets a mesh
 * from SceneryMesh and tries random places until one is clear of the circles already taken and,
 * mostly, of the track. SceneryMesh runs the row's model function with a seed of its own, so
 * shapes do not depend on placement. Both kinds of randomness are seeded, so an extra or reordered
 * draw changes everything drawn after it.
 */
#include "content/track/TrackScenery.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/models/PropModels.h"
#include "content/track/TrackModels.h"
#include "platform/core/Random.h"

namespace sky {
namespace {

constexpr Color SAND = Color::Hex(0xFBE7A8);
constexpr Color GRASS = Color::Hex(0x63CC4A);
constexpr Color FOREST = Color::Hex(0x2FA552);
constexpr Color ROCK = Color::Hex(0x8D8AA8);
constexpr Color EARTH = Color::Hex(0xC08552);
constexpr Color SHALLOWS = Color::Hex(0x5FE3DC);
constexpr Color FAIR_COLORS[] = {Swatch::RED,  Swatch::AMBER,        Swatch::TEAL,
                                 Swatch::BLUE, Color::Hex(0xFF5FA2), Color::Hex(0x8E5BF0)};

void ModelIsland(MeshBuilder& mesh, Random& random) {
  const float top = random.Range(38, 62);
  // Levels are (radius, height) from the shore inwards, and each colour fills the band between two
  // levels: six levels, five colours.
  ModelMound(mesh, random, {{135, 0.5f}, {108, 2.5f}, {88, 6}, {58, 18}, {28, top * 0.75f}, {0, top}},
             {SHALLOWS, SAND, GRASS, FOREST, FOREST.Shaded(0.9f)}, 12, 0.2f);
  mesh.At({random.Range(30, 45), 0, random.Range(-30, 30)}, {}, [&] {
    ModelMound(mesh, random, {{42, 6}, {24, 30}, {0, 44}}, {FOREST, ROCK}, 7, 0.2f);
  });
  mesh.At({-78, 5, 10}, {}, [&] {
    mesh.Lathe({{5, 0}, {4.4f, 10}, {3.8f, 20}, {3.2f, 30}, {5, 31}, {0, 38}}, 6,
               {WHITE, Swatch::RED, WHITE, Swatch::NAVY, Swatch::RED});
  });
}

void ModelSkyline(MeshBuilder& mesh, Random& random) {
  constexpr uint32_t WALLS[] = {0xF4F1EA, 0xFFC9A8, 0x9FD3F5, 0xFFE08A, 0xC9B8F2, 0x8FE3D0};
  constexpr Color GLASS = Color::Hex(0x4A78B8);
  ModelMound(mesh, random, {{200, 0.5f}, {178, 2.5f}, {160, 5}, {0, 6}}, {SHALLOWS, SAND, GRASS}, 12, 0.08f);
  for (int plot = 0; plot < 25; ++plot) {
    // Plots form a 5 by 5 grid, 50 m apart. The corners, 141 m out, fail the next test; the
    // farthest kept are 112 m out.
    const Vec2 place = Vec2(plot % 5 - 2, plot / 5 - 2) * 50.0f;
    if (glm::length(place) > 120 || random.Chance(0.25f)) continue;
    // Towers shrink outwards: 110 to 200 m in the middle, about 36 to 66 m on the farthest plots.
    const float height = random.Range(0.55f, 1) * (200 - 1.2f * glm::length(place));
    const float radius = random.Range(15, 22);
    const Color wall = Color::Hex(random.Pick(WALLS));
    std::vector<Vec2> profile{{radius, 0}};
    std::vector<Color> colors;
    // The count is odd, so that wall comes both first and last: a height of 100 gives 5 bands.
    const int bands = 2 * static_cast<int>(height / 36) + 1;
    for (int band = 1; band <= bands; ++band) {
      // Even bands, the glass, end 0.4 of a band early and the wall above starts there. With 3
      // bands the levels are 1/3, 1.6/3 and 1 of the height.
      profile.emplace_back(radius, height * (band - (band % 2 || band == bands ? 0 : 0.4f)) / bands);
      colors.push_back(band % 2 ? wall : Lerp(wall, GLASS, 0.7f));
    }
    // The last level closes the roof at radius 0: flat, or a 22 m spire on about three towers in
    // ten.
    profile.emplace_back(0, height + (random.Chance(0.3f) ? 22 : 0));
    colors.push_back(wall.Shaded(0.85f));
    // Four sides make a square tower. Its foot at 4 m is buried, as the mound's top lies at 5 to 6
    // m.
    mesh.Crease(MeshBuilder::FLAT).At({place.x, 4, place.y}, {0, 45, 0}, [&] { mesh.Lathe(profile, 4, colors); });
  }
}

void ModelTurbines(MeshBuilder& mesh, Random& random) {
  for (int i = -1; i <= 1; ++i) {
    mesh.At({i * 115.0f, 0, random.Range(-30, 30)}, {}, [&] {
      mesh.Lathe({{5, 0}, {4, 12}, {1.8f, 92}}, 5, {Swatch::AMBER, WHITE});
      mesh.Paint(WHITE).Box({0, 93, 0}, {5, 5, 12});
      // Three blades look the same after 120 degrees, so this range covers every position of the
      // rotor. It turns 1 m clear of the box, which ends at z = -6.
      mesh.At({0, 93, -7}, {0, 0, random.Range(0, 120)}, [&] {
        mesh.Around(FORWARD, 3, [&] {
          mesh.Paint(WHITE).Cone({}, {0, 36, 0}, 3.2f, 1.6f, 3);
          mesh.Paint(Swatch::RED).Cone({0, 36, 0}, {0, 47, 0}, 1.6f, 0, 3);
        });
      });
    });
  }
}

void ModelPeaks(MeshBuilder& mesh, Random& random) {
  for (const float size : {1.0f, 0.7f, 0.5f}) {
    // The largest peak stands in the middle, the others 78 m and 130 m from it, so their slopes
    // merge into one massif.
    const Vec3 foot = AngleAxis(random.Range(0, 360), UP) * FORWARD * (260 * (1 - size));
    mesh.At(foot, {}, Vec3(size), [&] {
      ModelMound(mesh, random, {{165, -5}, {108, 85}, {62, 165}, {30, 225}, {0, 275}},
                 {Color::Hex(0x7482B8), Color::Hex(0x8F9BCB), WHITE, WHITE}, 8, 0.25f);
    });
  }
}

void ModelBalloon(MeshBuilder& mesh, Random& random) {
  // Must stay even: gores alternate between two colours, and an odd count would put two of the
  // same side by side at the seam.
  constexpr int GORES = 12;
  const Color colors[] = {random.Pick(FAIR_COLORS), random.Chance(0.6f) ? WHITE : Color::Hex(0xFFE14D)};
  std::vector<std::vector<Vec3>> rings;
  for (const Vec2& level : {Vec2(1.8f, -10), {6.4f, -4}, {9, 1.5f}, {8.6f, 6}, {5.4f, 9.8f}, {0, 11.2f}}) {
    std::vector<Vec3>& ring = rings.emplace_back();
    for (int i = 0; i < GORES; ++i) ring.push_back(AngleAxis(-360.0f * i / GORES, UP) * Vec3(0, level.y, level.x));
  }
  mesh.Loft(rings, {.faceColor = [&](int, int gore) { return colors[gore % 2]; }});
  mesh.Paint(EARTH).Box({0, -13.6f, 0}, {2.6f, 2, 2.6f});
  mesh.Paint(Swatch::GRAPHITE).Mirrored([&] { mesh.Beam({1.1f, -13, 0}, {1.7f, -10, 0}, {0.2f, 0.2f}); });
}

void ModelAirship(MeshBuilder& mesh, Random& random) {
  const Color color = random.Pick(FAIR_COLORS);
  // Lathe turns its profile around the upright axis; this lays that axis along z, so the second
  // number of each pair runs along the hull.
  mesh.At({}, {90, 0, 0}, [&] {
    mesh.Lathe({{0, -34}, {6, -25}, {9.8f, -10}, {10.4f, -2}, {10.2f, 8}, {8.4f, 19}, {4.6f, 27}, {0, 30}}, 10,
               {color, WHITE, color, WHITE, WHITE, color, color});
    mesh.Paint(color).Around(UP, 4, [&] { mesh.Extrude({{3, -31}, {12, -33}, {12, -27}, {7, -19}}, -0.4f, 0.4f); });
  });
  mesh.Paint(Swatch::NAVY).Box({0, -11.4f, 3}, {4, 3.4f, 14}, 0.8f);
}

void ModelSkyGarden(MeshBuilder& mesh, Random& random) {
  // Here the profile runs from the lowest tip up to the grass, and the repeated radius of 25 makes
  // an upright rim.
  ModelMound(mesh, random, {{0, -34}, {11, -21}, {21, -8}, {25, -2.5f}, {25, 0}, {0, 1.5f}},
             {ROCK, EARTH.Shaded(0.85f), EARTH, FOREST, GRASS}, 9, 0.18f);
  for (int i = 0; i < 4; ++i) {
    // One tree to each quarter turn. The jitter stops at 50 degrees, which keeps neighbours at
    // least 40 degrees apart.
    const Vec3 foot = AngleAxis(90.0f * i + random.Range(0, 50), UP) * FORWARD * random.Range(5, 15);
    const float height = random.Range(11, 18);
    // The tree is modelled 1 m high, so the scale is its height in metres.
    mesh.At(foot, {}, Vec3(height), [&] {
      const Color leaves = i == 0 ? Color::Hex(0xFF9EC4) : FOREST.Shaded(random.Range(0.9f, 1.2f));
      mesh.Lathe({{0.06f, 0}, {0.05f, 0.28f}, {0.3f, 0.3f}, {0.26f, 0.62f}, {0, 1}}, 6,
                 {EARTH, leaves, leaves, leaves});
    });
  }
}

void ModelCloud(MeshBuilder& mesh, Random& random) {
  mesh.Crease(MeshBuilder::SMOOTH);
  for (int i = -2; i <= 2; ++i) {
    // Puffs shrink towards the ends: a radius of 15 to 19 m in the middle, 8 to 12 m at the tips.
    // At 13 m apart they overlap into one cloud.
    const float radius = random.Range(15, 19) - 3.5f * std::abs(i);
    mesh.At({i * 13.0f, 0, random.Range(-7, 7)}, {0, random.Range(0, 90), 0}, Vec3(radius), [&] {
      mesh.Lathe({{0, -0.35f}, {0.8f, -0.28f}, {1, 0.1f}, {0.82f, 0.55f}, {0.42f, 0.84f}, {0, 0.92f}}, 8);
    });
  }
}

/// How one kind of scenery is strewn. Lengths are metres.
struct Strewing {
  SceneryKind kind;
  // Must take all its variation from the given Random, or a variant would not keep its shape.
  void (*model)(MeshBuilder&, Random&);
  int variants;
  float spacing;  ///< of track, for each one
  Vec2 aside;     ///< the least and the most from the track
  Vec2 scale;
  std::optional<Vec2> height;  ///< above the road near by; without it, it stands on the floor
  float drawDistance;
};

// A kind needs a row here before a layout can list it, because StrewingOf expects to find one.
// Each draw distance exceeds the row's largest distance aside, so pieces show from the stretch
// they were placed by.
const Strewing STREWINGS[] = {
    {SceneryKind::Islands, ModelIsland, 3, 190, {100, 1500}, {0.6f, 1.9f}, {}, 3600},
    {SceneryKind::Skylines, ModelSkyline, 2, 480, {330, 1100}, {1, 1.6f}, {}, 3200},
    {SceneryKind::Turbines, ModelTurbines, 2, 480, {220, 700}, {0.9f, 1.2f}, {}, 2000},
    {SceneryKind::Peaks, ModelPeaks, 3, 210, {420, 1700}, {0.8f, 1.7f}, {}, 4000},
    {SceneryKind::Balloons, ModelBalloon, 6, 150, {55, 260}, {0.9f, 1.5f}, Vec2(-25, 70), 1300},
    {SceneryKind::Airships, ModelAirship, 3, 700, {110, 320}, {1, 1.5f}, Vec2(20, 90), 1800},
    {SceneryKind::SkyGardens, ModelSkyGarden, 3, 230, {70, 260}, {0.8f, 1.7f}, Vec2(-35, 25), 1300},
    {SceneryKind::Clouds, ModelCloud, 3, 190, {90, 420}, {0.9f, 2.1f}, Vec2(-85, 15), 1300},
};

/// A circle on the map that is taken.
struct Plot {
  Vec2 center;
  float radius;
};

// Compares on the map only, without height. Circles that just touch count as overlapping: radii of
// 40 and 60 need more than 100 m between centres.
bool IsFree(const std::vector<Plot>& taken, Plot plot) {
  return std::ranges::all_of(
      taken, [plot](Plot other) { return glm::distance(other.center, plot.center) > other.radius + plot.radius; });
}

/// Clouds glow with the sky's own colours, where everything else is lit.
std::shared_ptr<Material> CloudMaterial(const Sky& sky) {
  // The lit colour is dimmed and the emissive part does not depend on light, so the shaded side of
  // a cloud keeps its colour.
  return std::make_shared<Material>(
      Material{.color = sky.cloudLight.Shaded(0.45f), .emissive = Lerp(sky.cloudShade, sky.cloudLight, 0.6f) * 0.62f});
}

const Strewing& StrewingOf(SceneryKind kind) { return *std::ranges::find(STREWINGS, kind, &Strewing::kind); }

}  // namespace

// Lofts one ring per level, in the order of the profile. `colors` needs at least one entry fewer
// than `profile`. A level of radius 0 closes to a point, since the roughness only multiplies.
void ModelMound(MeshBuilder& mesh, Random& random, const std::vector<Vec2>& profile, const std::vector<Color>& colors,
                int sides, float roughness) {
  std::vector<float> bulges;
  // One factor per side, shared by all levels, makes ridges that run from foot to top; the smaller
  // draw below roughens each corner. With a roughness of 0.2, a radius of 100 ends up between
  // about 75 and 128.
  for (int side = 0; side < sides; ++side) bulges.push_back(random.Range(1 - roughness, 1 + roughness));
  std::vector<std::vector<Vec3>> rings;
  for (const Vec2& level : profile) {
    std::vector<Vec3>& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      const float radius = level.x * bulges[side] * random.Range(1 - roughness / 3, 1 + roughness / 3);
      ring.push_back(AngleAxis(-360.0f * side / sides, UP) * FORWARD * radius + UP * level.y);
    }
  }
  mesh.Crease(MeshBuilder::FLAT).Loft(rings, {.faceColor = [&](int ring, int) { return colors[ring]; }});
  // Leaves CREASED behind whatever was set before, so a caller that wants another crease must set
  // it after the mound.
  mesh.Crease(MeshBuilder::CREASED);
}

std::shared_ptr<Mesh> SceneryMesh(SceneryKind kind, int variant) {
  const auto model = StrewingOf(kind).model;
  return SharedMesh(fmt::format("Scenery/{}_{}", EnumName(kind), variant), [model, variant](MeshBuilder& builder) {
    // The seed depends on the variant alone, so a name stands for the same shape whichever track
    // asks for it first.
    Random shape(variant + 1);
    model(builder, shape);
  });
}

void AddTrackScenery(GameObject& parent, const TrackLayout& layout) {
  constexpr float TRACK_CLEARANCE = 32;
  constexpr int TRIES = 6;
  const TrackPath& path = layout.path;
  GameObject& scenery = parent.CreateChild("Scenery");
  // Seeded by the track's sample count, so an unchanged layout gets the same scenery each time.
  Random random(path.Samples().size());
  const std::shared_ptr<Material> cloudMaterial = CloudMaterial(layout.sky);

  std::vector<Plot> track{{{0, -25}, 70}};
  // Circles overlap to form a corridor. With a half width of 8 they have a radius of 40, and
  // midway between two the corridor still reaches 36.7 m to either side.
  for (float distance = 0; distance < path.Length(); distance += TRACK_CLEARANCE) {
    const TrackSample sample = path.At(distance);
    track.push_back({{sample.pose.position.x, sample.pose.position.z}, TRACK_CLEARANCE + sample.halfWidth});
  }
  // Kept apart so that a balloon may hang above an island. Both lists outlive the loop over kinds,
  // so different kinds avoid each other too.
  std::vector<Plot> onFloor, inAir;

  for (const SceneryKind kind : layout.scenery) {
    const Strewing& strewing = StrewingOf(kind);
    std::vector<Plot>& taken = strewing.height ? inAir : onFloor;
    for (float distance = 0; distance < path.Length() + strewing.spacing; distance += strewing.spacing) {
      const auto mesh = SceneryMesh(kind, random.Index(strewing.variants));
      const float scale = random.Range(strewing.scale.x, strewing.scale.y);
      const Bounds& bounds = mesh->GetBounds();
      // Mesh and scale stay fixed while the place is drawn again. If every try fails, this piece
      // is left out, so crowded tracks get fewer.
      for (int attempt = 0; attempt < TRIES; ++attempt) {
        Vec3 place = path.At(distance).pose.position +
                     AngleAxis(random.Range(0, 360), UP) * FORWARD * random.Range(strewing.aside.x, strewing.aside.y);
        // Flying pieces follow the road's height but stay 60 m above the floor: with the road at
        // 20, a draw of -85 and the floor at -100, the result is -40 rather than -65.
        place.y = strewing.height ? std::max(place.y + random.Range(strewing.height->x, strewing.height->y),
                                             layout.sky.floorHeight + 60)
                                  : layout.sky.floorHeight;
        const Plot plot{{place.x, place.z}, std::max(bounds.Size().x, bounds.Size().z) * scale / 2};
        // A piece on the floor may stand under the road if its top is over 30 m below the lowest
        // point. With the floor at -150, a 60 m model at scale 1.5 tops out at -60, which passes
        // if the lowest road is at -20.
        const bool staysBelow = !strewing.height && place.y + bounds.max.y * scale < path.LowestHeight() - 30;
        if (!IsFree(taken, plot) || (!staysBelow && !IsFree(track, plot))) continue;

        taken.push_back(plot);
        MeshRenderer& renderer = AddModelPart(scenery, std::string(EnumName(kind)), mesh, Finish::Matte, place);
        renderer.GetTransform().SetLocalEulerAngles({0, random.Range(0, 360), 0});
        renderer.GetTransform().SetLocalScale(Vec3(scale));
        renderer.castsShadow = false;
        renderer.drawDistance = strewing.drawDistance;
        if (kind == SceneryKind::Clouds) renderer.material = cloudMaterial;
        break;
      }
    }
  }
}

}  // namespace sky

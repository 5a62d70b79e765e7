/*
 * Fills the ground of an arena: patterned plots, a shore or a plain around them, panelled walls,
 * colliders and scattered landmarks. Land and walls form one mesh that is cut into tiles, while
 * the solid floor and walls are plain boxes beside it. Landmarks come last: each claims a circle
 * that later ones must respect, and they are gathered by map square until `Finish` turns the
 * squares into models. One generator, seeded by the theme, runs through all this in a fixed order,
 * so an additional draw anywhere changes what comes after it.
 */
#include "content/jump/ArenaGrounds.h"

#include <algorithm>
#include <map>

#include "content/jump/Landscapes.h"
#include "content/track/TrackModels.h"
#include "gameplay/levels/LevelTriggers.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace sky {
namespace {

// Metres.
constexpr struct {
  float cell = 100;
  float lane = 7;         // between two plots
  float outskirts = 900;  // of patterned land beyond the walls
  float horizon = 5000;
  float wallHeight = 9;
  float wallPanel = 25;
  float solidDepth = 40;  // of the colliders of the floor and the walls
  float ceiling = 1500;
  // The side of a landmark square inside the walls. Squares outside are three times as wide, 1050
  // m, and the tiles of the ground twice, 700 m.
  float chunk = 350;
} GROUNDS;

/// The ring of a rectangle that has been grown by `margin`, clockwise from above.
std::vector<Vec3> Around(const Rect& area, float margin, float height = 0) {
  const Vec2 low = area.position - margin, high = area.Max() + margin;
  return {{low.x, height, low.y}, {low.x, height, high.y}, {high.x, height, high.y}, {high.x, height, low.y}};
}

// Cuts the area into a grid and lofts it row by row. With lanes, each grid line becomes two cuts,
// so odd strips are lanes and even ones plots; the colouring relies on that.
void ModelPlots(MeshBuilder& mesh, const Rect& area, const Landscape& land, Random& random) {
  const auto cuts = [&](int axis) {
    std::vector<float> places{area.position[axis]};
    // An area from 0 to 250 with lanes is cut at 0, 93, 100, 193, 200 and 250. The far edge is
    // left out here and added once below, so a last cell that fits exactly does not produce an
    // empty strip.
    for (float at = places.front() + GROUNDS.cell; at < area.Max()[axis]; at += GROUNDS.cell) {
      if (land.lanes) places.push_back(at - GROUNDS.lane);
      places.push_back(at);
    }
    places.push_back(area.Max()[axis]);
    return places;
  };
  const std::vector<float> columns = cuts(0), rows = cuts(1);
  std::vector<std::vector<Vec3>> rings;
  for (const float z : rows) {
    std::vector<Vec3>& ring = rings.emplace_back();
    for (const float x : columns) {
      const bool isOnEdge = x == columns.front() || x == columns.back() || z == rows.front() || z == rows.back();
      // Corners may wander by 35 m, so neighbours 100 m apart keep at least 30 m between them and
      // no plot folds over. The edge stays straight to meet the land around it without gaps, and
      // lanes stay straight as well.
      const float wander = land.lanes || isOnEdge ? 0 : GROUNDS.cell * 0.35f;
      ring.push_back({x + random.Range(-wander, wander), 0, z + random.Range(-wander, wander)});
    }
  }
  const auto faceColor = [&](int row, int column) {
    return land.lanes && (row % 2 || column % 2) ? *land.lanes : random.Pick(land.plots);
  };
  mesh.Loft(rings, {.closed = false, .faceColor = faceColor});
}

void ModelLand(MeshBuilder& mesh, const Rect& walls, const Landscape& land, Random& random) {
  if (land.isIsland) {
    ModelPlots(mesh, walls, land, random);
    // One colour for each gap between the four rings below, from the outermost inwards: bands of
    // 43 m and 5 m, then a slope of 27 m that rises 1 m to the plots. Another ring needs another
    // colour here.
    const Color shore[] = {Color::Hex(0x7FEBDD), WHITE, land.plots.front()};
    mesh.Loft({Around(walls, 75, -1), Around(walls, 32, -1), Around(walls, 27, -1), Around(walls, 0)},
              {.faceColor = [&](int ring, int) { return shore[ring]; }});
    return;
  }
  const Rect area{walls.position - GROUNDS.outskirts, walls.size + 2 * GROUNDS.outskirts};
  ModelPlots(mesh, area, land, random);
  // A single band in one colour, from the end of the pattern at 900 m to 5900 m beyond the walls.
  mesh.Paint(land.plots.front()).Loft({Around(area, GROUNDS.horizon), Around(area, 0)});
}

void ModelWalls(MeshBuilder& mesh, const Rect& walls, const TrackPalette& palette) {
  const std::vector<Vec3> corners = Around(walls, 0);
  for (size_t side = 0; side < corners.size(); ++side) {
    const Vec3 from = corners[side], to = corners[(side + 1) % corners.size()];
    const Vec3 panel = Normalized(to - from) * GROUNDS.wallPanel, up = UP * GROUNDS.wallHeight;
    // The metre taken off absorbs rounding, which could otherwise add a panel past the corner: a
    // side of 1000 m gets exactly 40 panels.
    for (int i = 0; i * GROUNDS.wallPanel < glm::distance(from, to) - 1; ++i) {
      const Vec3 a = from + panel * static_cast<float>(i), b = a + panel;
      // Two quads with opposite winding, so that the wall shows from both sides.
      mesh.Paint(i % 2 ? WHITE : palette.slab).Quad(a, a + up, b + up, b).Quad(b, b + up, a + up, a);
    }
  }
}

void AddFloorAndWalls(GameObject& ground, const Rect& walls) {
  const float depth = GROUNDS.solidDepth;
  const Vec3 middle(walls.Center().x, 0, walls.Center().y);
  // Includes the thickness of the walls on both sides, so that they overlap at the corners and
  // leave no gap.
  const Vec3 outside(walls.size.x + 2 * depth, GROUNDS.ceiling, walls.size.y + 2 * depth);
  // Sunk by half its depth, which puts the top of the floor exactly at height 0.
  ground.Add<BoxCollider>(Vec3(outside.x, depth, outside.z), middle - UP * depth / 2.0f);
  for (const int axis : {0, 2}) {
    Vec3 size = outside, offset;
    size[axis] = depth;
    // Puts the inner face on the wall's line. For walls 1000 m apart the outside is 1080, the
    // offset 520, and the inner face lies at 520 - 20 = 500.
    offset[axis] = (outside[axis] - depth) / 2;
    for (const float side : {-1.0f, 1.0f}) ground.Add<BoxCollider>(size, middle + offset * side + UP * size.y / 2.0f);
  }
  ground.Add<TerrainGroundController>();
}

/// Places landmarks where they meet nothing else, and merges them into squares of the map.
class Surveyor {
 public:
  Surveyor(const JumpArena& site, Random& dice) : arena(site), random(dice) {}

  // Builds a few random variants of the landmark and uses them in turn. A landmark that finds no
  // room in its tries is dropped, so `count` is an upper limit.
  void Scatter(const Landmark& landmark) {
    constexpr int VARIANTS = 4, TRIES = 12;
    std::vector<std::shared_ptr<Mesh>> variants;
    for (int i = 0; i < VARIANTS; ++i) {
      MeshBuilder mesh;
      landmark.model(mesh, random);
      variants.push_back(mesh.Build());
    }
    for (int i = 0; i < landmark.count; ++i) {
      const Mesh& mesh = *variants[i % VARIANTS];
      const float scale = random.Range(landmark.scale.x, landmark.scale.y);
      const float radius = std::max(mesh.GetBounds().Size().x, mesh.GetBounds().Size().z) * scale / 2;
      for (int attempt = 0; attempt < TRIES; ++attempt) {
        const Pose pose = Propose(landmark, i, radius);
        if (!Claim({pose.position.x, pose.position.z}, radius, landmark.zone)) continue;
        MeshBuilder& chunk = ChunkAt({pose.position.x, pose.position.z});
        // The scale is applied inside the placement, so the model grows about its own foot and its
        // position is not scaled along.
        chunk.At(Placement(pose), [&] { chunk.At({}, {}, Vec3(scale), [&] { chunk.Append(mesh); }); });
        break;
      }
    }
  }

  void Finish(GameObject& parent) const {
    for (const auto& [key, mesh] : chunks) {
      // Only landmarks inside the walls can be reached, so only they become solid.
      if (key.isInside) {
        AddLandable(parent, "Landmarks", mesh);
      } else {
        AddStaticModel(parent, "Outskirts", mesh).castsShadow = false;
      }
    }
  }

 private:
  // `isInside` keeps squares of different widths apart: column 1 covers 350 to 700 m inside, but
  // 1050 to 2100 m outside.
  struct ChunkKey {
    int column, row;
    bool isInside;
    auto operator<=>(const ChunkKey&) const = default;
  };

  Pose Propose(const Landmark& landmark, int index, float radius) {
    constexpr float VERGE = 54, FIELDSIDE_DEPTH = 90;
    if (landmark.zone == Zone::Lining || landmark.zone == Zone::Fieldside) {
      const bool isInLine = landmark.zone == Zone::Lining;
      const float side = index % 2 ? 1 : -1;
      // Lining places come in pairs, one on each side. With a count of 10, indices 0 and 1 share
      // 0.1 of the field's length, 2 and 3 share 0.3, and the last pair 0.9. Nothing here is
      // random for them, so further tries propose the same place again.
      const float share = isInLine ? (index / 2 + 0.5f) * 2 / landmark.count : random.Value();
      const float z = share * JumpArena::FIELD_LENGTH;
      // `VERGE` must exceed the room for stands that `HasRoomFor` demands beside the field, 52 m,
      // or each of these places would be refused.
      const float x = JumpArena::FieldHalfWidth(z) + VERGE + radius + (isInLine ? 0 : random.Range(0, FIELDSIDE_DEPTH));
      return {{side * x, 0, z}, AngleAxis(side * 50 + (isInLine ? 0 : random.Range(-40, 40)), UP)};
    }
    const float reach = landmark.zone == Zone::Anywhere ? 250 : GROUNDS.outskirts + radius;
    const Vec2 low = arena.walls.position - reach, high = arena.walls.Max() + reach;
    return {{random.Range(low.x, high.x), 0, random.Range(low.y, high.y)}, AngleAxis(random.Range(0, 360), UP)};
  }

  bool Claim(Vec2 place, float radius, Zone zone) {
    const float inset = arena.Inset(place);
    // An absolute inset below the radius means that the landmark would stand in the wall.
    if (std::abs(inset) < radius || (zone == Zone::Far && inset > 0) || !arena.HasRoomFor(place, radius)) return false;
    if (inset < 0 && zone != Zone::Far && LandscapeOf(arena.theme).isIsland) return false;
    // Hills may lean on one another.
    const float claim = zone == Zone::Far ? radius * 0.6f : radius;
    const auto overlaps = [&](Vec3 other) { return glm::distance(Vec2(other), place) < other.z + claim; };
    if (std::ranges::any_of(taken, overlaps)) return false;
    // Recorded only once every test has passed, so refused proposals block nothing.
    taken.emplace_back(place, claim);
    return true;
  }

  MeshBuilder& ChunkAt(Vec2 place) {
    const bool isInside = arena.Inset(place) > 0;
    // Rounds down instead of towards zero: -10 belongs to square -1, where truncation would make
    // the squares around the origin twice as wide.
    const Int2 square = glm::floor(place / (GROUNDS.chunk * (isInside ? 1 : 3)));
    return chunks[{square.x, square.y, isInside}];
  }

  // Both are references, so they must outlive the `Surveyor`.
  const JumpArena& arena;
  Random& random;
  std::vector<Vec3> taken;  // circles: a place and a radius
  std::map<ChunkKey, MeshBuilder> chunks;
};

}  // namespace

void AddArenaGrounds(GameObject& parent, const JumpArena& arena, const TrackPalette& palette) {
  const Landscape& land = LandscapeOf(arena.theme);
  Random random(static_cast<uint64_t>(arena.theme));

  MeshBuilder mesh;
  ModelLand(mesh, arena.walls, land, random);
  ModelWalls(mesh, arena.walls, palette);
  // In squares, since a view across the arena sees only some of them.
  GameObject& ground = parent.CreateChild("Ground");
  for (const MeshBuilder& tile : mesh.Tiles(2 * GROUNDS.chunk))
    AddStaticModel(ground, "Tile", tile).castsShadow = false;
  AddFloorAndWalls(ground, arena.walls);

  Surveyor surveyor(arena, random);
  for (const Landmark& landmark : land.landmarks) surveyor.Scatter(landmark);
  surveyor.Finish(parent);
}

void AddLandable(GameObject& parent, std::string name, const MeshBuilder& mesh) {
  MeshRenderer& renderer = AddStaticModel(parent, std::move(name), mesh);
  // Takes the mesh that the renderer already holds, so the model has to be added first.
  renderer.GetObject().Add<MeshCollider>(*renderer.mesh);
  renderer.GetObject().Add<CityGroundController>();
}

}  // namespace sky

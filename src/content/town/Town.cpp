/*
 * Puts a town into the world from its map: what is seen, what is solid, and a wall round it.
 * Scenery and wall are drawn into one canvas for every few cells, while the solids are built apart
 * from them, out of a few large boxes and some special shapes. Both sides read the same map and
 * place cells with TownMap::Middle, relative to the town's object, and that is all that keeps them
 * in line. Colliders and wall are added as children of the object they are given.
 */
#include "content/town/Town.h"

#include <functional>

#include "content/town/TownCanvas.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace sky {
namespace {

constexpr int CHUNK_CELLS = 3;

// Metres.
constexpr float CELL = TownMap::CELL;
constexpr float SOLID_HEIGHT = 70;
/// How far a building's solid reaches over the pavement: beyond the lamps, so that no car is seen to pass through one.
constexpr float SOLID_MARGIN = 0.8f;
constexpr float GROUND_DEPTH = 6;
constexpr float WALL_HEIGHT = 9, WALL_THICKNESS = 4;

void DrawCell(TownCanvas& canvas, const TownMap& map, Int2 cell) {
  using enum Ground;
  if (map.IsLand(cell)) DrawQuays(canvas, map, cell);
  switch (map.At(cell)) {
    case Water:
    case Gap:
      return;
    case Street:
    case Square:
    case DriftRing:
    case Roundabout:
      return DrawStreet(canvas, map, cell);
    case Bridge:
      return DrawBridge(canvas, map, cell);
    case Park:
      return DrawPark(canvas, map, cell);
    case Fair:
      return DrawFair(canvas, map, cell);
    case Houses:
      return DrawHouses(canvas, map, cell);
    case Shops:
      return DrawShops(canvas, map, cell);
    case Tower:
      return DrawTower(canvas, map, cell);
    case ClockTower:
      return DrawClockTower(canvas, map, cell);
    case Market:
      return DrawMarket(canvas, map, cell);
    case Docks:
      return DrawDocks(canvas, map, cell);
  }
}

/// Covers the cells that `isSolid` picks with few boxes between two heights. They overlap by twice `margin`.
void AddSlabs(GameObject& object, const TownMap& map, Vec2 heights, float margin,
              const std::function<bool(Int2)>& isSolid) {
  const Int2 size = map.Size();
  std::vector<bool> isCovered(size.x * size.y);
  const auto isDue = [&](int x, int y) {
    // The bounds come first, since they protect the index into isCovered and keep `isSolid` to
    // cells of the map.
    return x < size.x && y < size.y && !isCovered[y * size.x + x] && isSolid({x, y});
  };
  for (const Int2& first : map.Cells()) {
    if (!isDue(first.x, first.y)) continue;
    // `end` is exclusive. It grows east along the first row, then by whole rows for as long as
    // each cell of the next one is free and solid, so no cell falls into two boxes.
    Int2 end = first;
    while (isDue(end.x, first.y)) ++end.x;
    const auto isRowDue = [&] {
      for (int x = first.x; x < end.x; ++x) {
        if (!isDue(x, end.y)) return false;
      }
      return true;
    };
    // The first pass always succeeds, because it tests the row just measured. Marking a row at
    // once keeps later boxes off it.
    for (; isRowDue(); ++end.y) std::fill_n(isCovered.begin() + end.y * size.x + first.x, end.x - first.x, true);

    // Middle scales cells to metres, so a count of cells gives a size.
    const Vec3 extent = TownMap::Middle(end - first) + Vec3(2 * margin, heights.y - heights.x, 2 * margin);
    // For cells 2 to 4, `end` is 5 and the centre is (2 + 5 - 1) / 2 = 3. The division must be in
    // floats, as two cells have their centre on the border between them.
    const Vec3 center = TownMap::Middle(Vec2(first + end - 1) / 2.0f) + UP * ((heights.x + heights.y) / 2);
    object.Add<BoxCollider>(extent, center);
  }
}

void AddBridgeDeck(GameObject& solids, const TownMap& map, Int2 cell) {
  constexpr int STEPS = 14;
  MeshBuilder deck;
  const auto edge = [](int step, float side) {
    const float along = CELL * (static_cast<float>(step) / STEPS - 0.5f);
    return Vec3(side * CELL / 2, TownMap::BridgeHeight(along), along);
  };
  deck.At(TownMap::Middle(cell), UP * BridgeHeading(map, cell), [&] {
    // Spans the cell's full width with one smooth surface, which leaves out the step up to the
    // drawn pavements.
    for (int i = 0; i < STEPS; ++i) deck.Quad(edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1));
  });
  solids.Add<MeshCollider>(*deck.Build());
}

void AddFountainSolid(GameObject& solids, Vec3 middle) {
  std::vector<Vec3> drum;
  for (const Vec2& point : OvalOutline({}, Vec2(FOUNTAIN_RADIUS), 24)) {
    // A ring of points at the ground and another at SOLID_HEIGHT, handed over without triangles.
    // The solid is far taller than the fountain, so that a car in the air cannot pass over it.
    for (const float height : {0.0f, SOLID_HEIGHT}) drum.push_back(middle + Vec3(point.x, height, point.y));
  }
  solids.Add<MeshCollider>(std::move(drum));
}

/// One cell's length of it, on the plane Z = 0 and outside it.
void DrawWall(TownCanvas& canvas, Color banner) {
  // Starts below the ground, so that no light shows under the wall.
  canvas.shells.Block(STONE, {0, -GROUND_DEPTH, -WALL_THICKNESS / 2},
                      {CELL, WALL_HEIGHT + GROUND_DEPTH, WALL_THICKNESS});
  canvas.fittings.Block(STONE.Shaded(0.85f), {0, 0, 0}, {CELL, 1.2f, 0.4f});
  canvas.fittings.Block(TRIM, {0, WALL_HEIGHT - 0.8f, 0}, {CELL, 0.4f, 0.5f});
  for (float x = -12.25f; x < CELL / 2; x += 3.5f) canvas.fittings.Block(STONE, {x, WALL_HEIGHT, -0.5f}, {2, 1.4f, 1});
  for (const float x : {-7.0f, 7.0f}) {
    canvas.fittings.Block(banner, {x, 3.2f, 0}, {2.4f, 4.8f, 0.3f});
    canvas.details.Paint(TRIM).Extrude(StarOutline({x, 5.6f}, 0.85f, 0.38f), 0.15f, 0.2f);
  }
}

void DrawTurret(TownMesh& mesh, Vec3 foot, Color roof) {
  mesh.At(foot, {}, [&] {
    mesh.Lathe({{4, -GROUND_DEPTH}, {4, 12}, {4.8f, 13}, {4.8f, 15}, {5.6f, 15}, {0, 24}}, 10,
               {STONE, TRIM, STONE, roof, roof});
  });
}

}  // namespace

GameObject& AddTownScenery(GameObject& parent, const TownMap& map, const TownLook& look) {
  GameObject& town = parent.CreateChild("Town");
  for (const Int2& corner : map.Cells()) {
    // Leaves only cells whose x and y are both multiples of 3; each of them stands for the nine
    // cells from there on.
    if (corner % CHUNK_CELLS != Int2(0)) continue;
    TownCanvas canvas{.look = look};
    // If the map's size is no multiple of 3, the last chunks reach past its edge, so DrawCell must
    // cope with cells off the map.
    for (int i = 0; i < CHUNK_CELLS * CHUNK_CELLS; ++i) {
      const Int2 cell = corner + Int2(i % CHUNK_CELLS, i / CHUNK_CELLS);
      canvas.At(TownMap::Middle(cell), 0, [&] { DrawCell(canvas, map, cell); });
    }
    canvas.Finish(town);
  }
  return town;
}

void AddTownColliders(GameObject& town, const TownMap& map, const std::function<bool(Int2)>& isClosed) {
  // `isClosed` may be empty, and calling an empty std::function throws, hence the test before it.
  const auto isBlock = [&](Int2 cell) { return map.IsBuilt(cell) || (isClosed && isClosed(cell)); };
  GameObject& solids = town.CreateChild("Solids");
  // Open water is fenced off by whoever lets cars in, so the ground needs no more seams than the gaps give it.
  AddSlabs(solids, map, {-GROUND_DEPTH, 0}, 0.2f, [&](Int2 cell) { return map.At(cell) != Ground::Gap; });
  // Begins as deep as the ground slabs, so that blocks and ground overlap and leave no slit at the
  // foot of a house.
  AddSlabs(solids, map, {-GROUND_DEPTH, SOLID_HEIGHT}, SOLID_MARGIN, isBlock);
  for (const Int2& cell : map.Cells()) {
    // A closed cell is already filled by its box, so a bridge, fountain or trees inside it need no
    // solids.
    if (isBlock(cell)) continue;
    if (map.At(cell) == Ground::Bridge) AddBridgeDeck(solids, map, cell);
    if (map.At(cell) == Ground::Roundabout) AddFountainSolid(solids, TownMap::Middle(cell));
    if (map.At(cell) != Ground::Park) continue;
    for (const Vec3& tree : ParkTreePlaces(map, cell)) {
      // Centred 2 metres up at a length of 7, so the capsule's rounded lower end is buried and
      // cars meet its straight part.
      solids.Add<CapsuleCollider>(0.4f, 7.0f, TownMap::Middle(cell) + tree + UP * 2.0f);
    }
  }
}

void AddTownWall(GameObject& town, const TownMap& map) {
  GameObject& wall = town.CreateChild("Wall");
  const Vec3 extent = TownMap::Middle(map.Size());
  const Vec3 middle = TownMap::Middle(Vec2(map.Size() - 1) / 2.0f);
  for (int side = 0; side < 4; ++side) {
    // Sides 0 and 2 run along x, and 1 and 3 along z. `reach`, the way from the map's middle out
    // to the wall, takes the other axis.
    const int cells = side % 2 ? map.Size().y : map.Size().x;
    const float reach = (side % 2 ? extent.x : extent.z) / 2;
    for (int first = 0; first < cells; first += CHUNK_CELLS) {
      TownCanvas canvas;
      const auto drawLength = [&] {
        for (int i = first; i < std::min(first + CHUNK_CELLS, cells); ++i) {
          // Measured from the middle of the side: four cells lie at -1.5, -0.5, 0.5 and 1.5 cells.
          const float x = (i - (cells - 1) / 2.0f) * CELL;
          const Color accent = ACCENTS[i % std::size(ACCENTS)];
          canvas.At(RIGHT * x, 0, [&] { DrawWall(canvas, accent); });
          // One turret at the left end of each length, which also puts one on each corner of the
          // map. Its radius of 4 about -3.2 lets it stand out 0.8 into the town.
          if (i == first) DrawTurret(canvas.shells, {x - CELL / 2, 0, -3.2f}, accent);
        }
      };
      canvas.At(middle, 0, [&] { canvas.OnSide(side, reach, drawLength); });
      canvas.Finish(wall);
    }

    const Vec3 out(SIDES[side].x, 0, SIDES[side].y);
    // Thick across the wall and as long as the map along it. The extra length carries each box
    // into its neighbours, so the corners are closed.
    const Vec3 size = (extent + WALL_THICKNESS) * (1.0f - glm::abs(out)) + glm::abs(out) * WALL_THICKNESS;
    // Moved inwards by SOLID_MARGIN, so that cars stop at the turrets' shafts and not inside them.
    // In height it runs from -1 to 69, and so starts below the ground.
    wall.Add<BoxCollider>(Vec3(size.x, SOLID_HEIGHT, size.z),
                          middle + out * (reach + WALL_THICKNESS / 2 - SOLID_MARGIN) + UP * (SOLID_HEIGHT / 2 - 1));
  }
}

}  // namespace sky

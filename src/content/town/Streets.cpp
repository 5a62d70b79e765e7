/*
 * Draws the paved cells of a town into the meshes of a canvas, and the quay walls where land ends.
 * Everything is placed from the cell's middle, so the caller must have moved the canvas there
 * first. A cell asks the map about its neighbours to decide where pavements, crossings and edges
 * go, and cells that share a border must agree on it for their pieces to meet. No colliders are
 * made here, so a change to the shape of a bridge or a fountain has to be repeated in its solid.
 */
#include <algorithm>

#include "content/models/ModelKit.h"
#include "content/town/TownCanvas.h"

namespace sky {
namespace {

// Metres.
constexpr float CELL = TownMap::CELL, HALF = CELL / 2, PAVEMENT = TownMap::PAVEMENT;
constexpr float ROAD_WIDTH = TownMap::ROAD_WIDTH, KERB_WIDTH = 0.45f, PAINT_HEIGHT = 0.01f, QUAY_DEPTH = 6;

constexpr Color ASPHALT = Color::Hex(0x596175), LINE = Color::Hex(0xF4F4F0), MIDDLE_LINE = Color::Hex(0xFFC933);
constexpr Color TILE = Color::Hex(0x8290BE), IRON = Color::Hex(0x27476B), LAMPLIGHT = Color::Hex(0xFFF2B8),
                POOL = Color::Hex(0x4FD0F0);

/// A street that only skirts a square keeps its marks.
bool IsRoad(const TownMap& map, Int2 cell) {
  return map.At(cell) == Ground::Street || (map.IsPaved(cell) && !map.IsLand(cell));
}

/// Whether the cell is a plain stretch of street that runs towards that side and away from it.
bool RunsAlong(const TownMap& map, Int2 cell, int side) {
  // SIDES goes round clockwise, so the next entry is the direction across.
  const Int2 along = SIDES[side], across = SIDES[(side + 1) % 4];
  return map.IsPaved(cell + along) && map.IsPaved(cell - along) && !IsRoad(map, cell + across) &&
         !IsRoad(map, cell - across);
}

int Exits(const TownMap& map, Int2 cell) {
  // From 0 to 4. A plain stretch has 2, and DrawStreet takes more than 2 for a junction.
  return static_cast<int>(std::ranges::count_if(SIDES, [&](Int2 side) { return IsRoad(map, cell + side); }));
}

/// Its arm reaches along +Z.
void DrawLamp(TownCanvas& canvas, Vec3 foot) {
  // Blocks stand on the point they are given. The light itself joins the windows' mesh at night
  // and the details by day.
  canvas.details.Block(IRON, foot, {0.42f, 1.1f, 0.42f});
  canvas.details.Block(IRON, foot, {0.2f, 6.6f, 0.2f});
  canvas.details.Block(IRON, foot + Vec3(0, 6.45f, 1.3f), {0.16f, 0.16f, 2.6f});
  canvas.details.Block(IRON, foot + Vec3(0, 6.3f, 2.5f), {0.8f, 0.18f, 1.1f});
  (canvas.look.isNight ? canvas.windows : canvas.details)
      .Block(LAMPLIGHT, foot + Vec3(0, 5.95f, 2.5f), {0.6f, 0.35f, 0.9f});
}

/// Along the plane Z = 0, inside it. Its kerb stops short at an end where another pavement joins.
void DrawPavement(TownCanvas& canvas, bool isLeftJoined, bool isRightJoined) {
  // A joined kerb ends at the inner edge of the other pavement's kerb. The two then overlap in a
  // small square at the corner, and neither runs on across the other's paving.
  const float left = isLeftJoined ? PAVEMENT - KERB_WIDTH - HALF : -HALF;
  const float right = isRightJoined ? HALF - PAVEMENT + KERB_WIDTH : HALF;
  const float depth = PAVEMENT - KERB_WIDTH;
  canvas.ground.Floor(PAVING, {0, KERB_HEIGHT, depth / 2}, {CELL, depth});
  canvas.ground.Floor(TRIM, {(left + right) / 2, KERB_HEIGHT, depth + KERB_WIDTH / 2}, {right - left, KERB_WIDTH});
  // The floors are flat, so the step down to the road needs a face of its own.
  canvas.ground.Paint(PAVING.Shaded(0.6f))
      .Quad({right, 0, PAVEMENT}, {right, KERB_HEIGHT, PAVEMENT}, {left, KERB_HEIGHT, PAVEMENT}, {left, 0, PAVEMENT});
  // Tints every other 3.5 metres. The strips lie PAINT_HEIGHT over the paving, as two faces at one
  // height would flicker.
  for (float x = -HALF + 1.75f; x < HALF; x += 7) {
    canvas.marks.Floor(PAVING.Shaded(0.95f), {x, KERB_HEIGHT + PAINT_HEIGHT, depth / 2}, {3.5f, depth});
  }
  DrawLamp(canvas, {0, 0, 0.5f});
}

/// The rounded pavement in the corner between that side and the next.
void DrawStreetCorner(TownCanvas& canvas, int side) {
  const Int2 diagonal = SIDES[side] + SIDES[(side + 1) % 4];
  const Vec3 corner(diagonal.x * HALF, KERB_HEIGHT, diagonal.y * HALF);
  // The quarter has to open towards the cell's middle. For side 0 the corner is the north-eastern
  // one, and the headings run from 180, south, to 270, west.
  const Vec2 headings(90.0f * side + 180, 90.0f * side + 270);
  canvas.ground.Arc(PAVING, corner, {0, PAVEMENT - KERB_WIDTH}, headings, 4);
  canvas.ground.Arc(TRIM, corner, {PAVEMENT - KERB_WIDTH, PAVEMENT}, headings, 4);
}

/// For a street along Z, with a crossing at either end where it meets a junction.
void DrawLaneMarks(TownMesh& marks, bool hasNearCrossing, bool hasFarCrossing) {
  // Steps by pieces of 7 metres. The middle line fills its piece and so runs unbroken, while the
  // lane lines fill 3.2 metres of it and so are dashed.
  for (float z = -10.5f; z < HALF; z += 7) {
    if ((z < -7 && hasNearCrossing) || (z > 7 && hasFarCrossing)) {
      // Eight bars, from -8.4 to 8.4. The factor moves the piece at 10.5 out to 11.34, closer to
      // the junction.
      for (float x = -8.4f; x < 9; x += 2.4f) marks.Floor(LINE, {x, PAINT_HEIGHT, z * 1.08f}, {1.3f, 4.2f});
      continue;
    }
    for (const float side : {-1.0f, 1.0f}) {
      marks.Floor(MIDDLE_LINE, {side * 0.24f, PAINT_HEIGHT, z}, {0.22f, 7});
      marks.Floor(LINE, {side * ROAD_WIDTH / 4, PAINT_HEIGHT, z}, {0.26f, 3.2f});
    }
  }
}

/// A square's floor between two corners. Its pattern is what tells a driver the speed, so far from any house.
void DrawTiles(TownCanvas& canvas, Vec2 low, Vec2 high) {
  // Each corner spans a tile with the cell's middle, so `low` must be negative and `high`
  // positive. The sign of x * y makes diagonal tiles alike, and since each cell repeats this, the
  // chequers run on across the borders between cells.
  for (const Vec2& corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
    const Vec3 middle(corner.x / 2, 0, corner.y / 2);
    const bool isLight = corner.x * corner.y > 0;
    canvas.ground.Floor(TILE.Shaded(isLight ? 1 : 0.88f), middle, glm::abs(corner));
    canvas.marks.Arc(isLight ? LINE : MIDDLE_LINE, middle + UP * PAINT_HEIGHT, {0, 0.9f}, {0, 360}, 4);
  }
}

void DrawRings(TownMesh& marks, Color accent) {
  // Must be even, or two dashes of one colour would meet where the ring closes. Each covers 11.25
  // degrees.
  constexpr int DASHES = 32;
  const Vec3 middle = UP * (2 * PAINT_HEIGHT);  // over the tiles' studs
  for (int i = 0; i < DASHES; ++i) {
    const Vec2 headings = Vec2(i, i + 1) * (360.0f / DASHES);
    marks.Arc(i % 2 ? accent : LINE, middle, {FOUNTAIN_RADIUS, FOUNTAIN_RADIUS + 2}, headings, 1);
    marks.Arc(Lerp(accent, LINE, i % 2 ? 0.25f : 0.4f), middle, {18, 30}, headings, 1);
    marks.Arc(i % 2 ? accent : LINE, middle, {30, 32}, headings, 1);
  }
}

void DrawFountain(TownMesh& mesh) {
  constexpr float R = FOUNTAIN_RADIUS;
  const Color spray = Color::Hex(0xC8F2FF);
  // Points are radius and height, and each colour belongs to the band between two neighbouring
  // points, so there is one colour fewer than points. Here they are the outer wall, the rim, the
  // inner wall and the water.
  mesh.Lathe({{R, 0}, {R, 1.1f}, {R - 0.7f, 1.1f}, {R - 0.7f, 0.85f}, {1.2f, 0.85f}}, 24, {STONE, TRIM, STONE, POOL});
  mesh.Lathe({{1.5f, 0.8f}, {0.8f, 3}, {3.6f, 4}, {3.6f, 4.4f}, {0.6f, 4.3f}, {0.4f, 6}, {1.8f, 6.7f}, {0, 6.9f}}, 12,
             {STONE, STONE, TRIM, POOL, STONE, TRIM, POOL});
  mesh.Paint(spray).Around(UP, 8, [&] {
    // One jet, repeated eight times round the middle. It ends at a height of 0.8, just under the
    // water at 0.85, which hides its open end.
    mesh.Tube({{0, 4.3f, 3.3f}, {0, 4.6f, 4.1f}, {0, 3.6f, 4.9f}, {0, 0.8f, 5.4f}}, 0.16f, 4);
  });
  mesh.Paint(Swatch::AMBER).Extrude(StarOutline({0, 8.4f}, 1.7f, 0.8f), -0.25f, 0.25f);
}

void DrawParapet(TownMesh& mesh, Vec3 from, Vec3 to) {
  // The beam is 1.1 high about a line at 0.45, so it sinks 0.1 into the deck and shows no slit
  // below.
  mesh.Paint(TRIM).Beam(from + UP * 0.45f, to + UP * 0.45f, {0.7f, 1.1f});
}

}  // namespace

void DrawStreet(TownCanvas& canvas, const TownMap& map, Int2 cell) {
  const auto isOpen = [&](int side) { return map.IsPaved(cell + SIDES[side % 4]); };
  for (int side = 0; side < 4; ++side) {
    if (!isOpen(side)) {
      // Seen from the closed side, looking into the cell, the next side clockwise is on the left
      // and the previous one on the right.
      canvas.OnSide(side, HALF, [&] { DrawPavement(canvas, !isOpen(side + 1), !isOpen(side + 3)); });
    } else if (isOpen(side + 1) && !map.IsPaved(cell + SIDES[side] + SIDES[(side + 1) % 4])) {
      // Both sides are open but the cell diagonally between them is not, as at the inner corners
      // of a junction. If that one is paved too, the floor needs no corner.
      DrawStreetCorner(canvas, side);
    }
  }
  // The floor stops at the pavement on a closed side and so may lie off the middle: with only the
  // east closed, it is CELL - PAVEMENT wide and its centre moves west by PAVEMENT / 2.
  const auto reach = [&](int side) { return isOpen(side) ? HALF : HALF - PAVEMENT; };
  const Ground ground = map.At(cell);
  if (ground == Ground::Street) {
    canvas.ground.Floor(ASPHALT, {(reach(1) - reach(3)) / 2, 0, (reach(0) - reach(2)) / 2},
                        {reach(1) + reach(3), reach(0) + reach(2)});
  } else {
    DrawTiles(canvas, {-reach(3), -reach(2)}, {reach(1), reach(0)});
  }

  for (const int side : {0, 1}) {
    // Junctions and bends get no lane marks, since neither direction runs straight through them
    // without a road across.
    if (ground != Ground::Street || !RunsAlong(map, cell, side)) continue;
    const auto isJunction = [&](Int2 other) { return Exits(map, other) > 2; };
    canvas.At({}, 90.0f * side,
              [&] { DrawLaneMarks(canvas.marks, isJunction(cell - SIDES[side]), isJunction(cell + SIDES[side])); });
  }

  if (ground != Ground::DriftRing && ground != Ground::Roundabout) return;
  const Color accent = map.RandomAt(cell).Pick(ACCENTS);
  // Drawn whole from this one cell, out to 32 metres, over the floors of the cells around it.
  DrawRings(canvas.marks, accent);
  if (ground == Ground::Roundabout) return DrawFountain(canvas.shells);
  // The outline stands upright in X and Y, so a quarter turn about X lays the star flat on the
  // ground.
  canvas.marks.At(UP * PAINT_HEIGHT, {90, 0, 0},
                  [&] { canvas.marks.Paint(Swatch::AMBER).Extrude(StarOutline({}, 6, 2.6f), 0, 0.005f); });
}

// A bridge runs north if the cell to its north is paved, otherwise east. The drawn deck and its
// collider both ask here, so that they cannot end up crosswise.
float BridgeHeading(const TownMap& map, Int2 cell) { return map.IsPaved(cell + SIDES[0]) ? 0 : 90; }

void DrawBridge(TownCanvas& canvas, const TownMap& map, Int2 cell) {
  constexpr int STEPS = 14;
  const Color brick = Color::Hex(0xD9694A);
  const auto deck = [](float x, int step, float lift = 0) {
    // Step 0 is the cell's near edge, step 7 its middle and step 14 its far edge. AddBridgeDeck
    // divides its collider in the same way; with other steps the wheels would sink into the drawn
    // deck or float over it.
    const float along = CELL * (static_cast<float>(step) / STEPS - 0.5f);
    return Vec3(x, TownMap::BridgeHeight(along) + lift, along);
  };
  const auto arch = [&](int step) {
    const float span = 2 * static_cast<float>(step) / STEPS - 1;
    // The cube keeps the underside nearly level in the middle and drops it steeply at the ends:
    // 0.2 at step 7, about -0.3 at step 10, and the full quay depth at step 14.
    return Vec3(HALF, Lerp(0.2f, -QUAY_DEPTH, span * span * std::abs(span)), deck(0, step).z);
  };
  const auto strip = [&](TownMesh& mesh, Color paint, int step, Vec2 xs, float lift) {
    mesh.Paint(paint).Quad(deck(xs.x, step, lift), deck(xs.x, step + 1, lift), deck(xs.y, step + 1, lift),
                           deck(xs.y, step, lift));
  };
  // Only the half with positive x is described, and it is drawn twice. Turning it, unlike
  // mirroring, keeps the faces outward, but the halves meet along the middle only while
  // BridgeHeight is the same at both ends.
  for (const float turn : {0.0f, 180.0f}) {
    canvas.At({}, BridgeHeading(map, cell) + turn, [&] {
      for (int i = 0; i < STEPS; ++i) {
        strip(canvas.ground, ASPHALT, i, {0, ROAD_WIDTH / 2}, 0);
        strip(canvas.ground, PAVING, i, {ROAD_WIDTH / 2, HALF}, KERB_HEIGHT);
        strip(canvas.marks, MIDDLE_LINE, i, {0.13f, 0.35f}, PAINT_HEIGHT);
        canvas.shells.Paint(brick).Quad(arch(i), deck(HALF, i), deck(HALF, i + 1), arch(i + 1));
        DrawParapet(canvas.fittings, deck(HALF - 0.5f, i), deck(HALF - 0.5f, i + 1));
      }
      for (const int end : {0, STEPS}) {
        canvas.shells.Block(brick, deck(HALF - 0.5f, end), {1.4f, 3, 1.4f});
        // The globe spans 2.9 to 4.3, so it sits slightly sunk into its pillar of 3 metres.
        canvas.windows.Paint(LAMPLIGHT).Sphere(deck(HALF - 0.5f, end, 3.6f), 0.7f, 8);
      }
    });
  }
}

void DrawQuays(TownCanvas& canvas, const TownMap& map, Int2 cell) {
  for (int side = 0; side < 4; ++side) {
    const Int2 beyond = cell + SIDES[side];
    if (map.IsLand(beyond)) continue;
    canvas.OnSide(side, HALF, [&] {
      canvas.ground.Panel(STONE, {0, -QUAY_DEPTH / 2, 0}, {CELL, QUAY_DEPTH});
      // A low edge guards paved ground from the water. Where the cell beyond is paved, though it
      // is no land, the way has to stay open.
      if (map.IsPaved(cell) && !map.IsPaved(beyond)) canvas.fittings.Block(TRIM, {0, 0, 0.3f}, {CELL, 0.9f, 0.6f});
    });
  }
}

}  // namespace sky

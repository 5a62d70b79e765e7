/*
 * Draws the town's open cells, which are parks, fairs, markets and docks, together with the trees
 * they share with the houses. Each cell function lays a ground sheet at kerb height and then adds
 * its contents around the middle of the cell. Sides are handled in OnSide frames, where +Z points
 * into the cell, and the neighbours decide where walls, paths, stalls and cranes go. Choices come
 * from the map's random stream for the cell, so the order of the draws is part of the result.
 */
#include "content/models/ModelKit.h"
#include "content/town/TownCanvas.h"

namespace sky {
namespace {

constexpr float CELL = TownMap::CELL;

constexpr Color LEAVES[] = {Color::Hex(0x3DAE4B), Color::Hex(0x62C443), Color::Hex(0x2E9C5A), Color::Hex(0x4FBA4A),
                            Color::Hex(0x8CCF3F), Color::Hex(0xFFA8C8), Color::Hex(0xFFAE3B)};
constexpr Color BARK = Color::Hex(0x8A5A3B), CONCRETE = Color::Hex(0xB9BFCB);

/// A low wall along each side that meets a street, to show where cars must stop.
void DrawEnclosure(TownCanvas& canvas, const TownMap& map, Int2 cell, Color paint) {
  for (int side = 0; side < 4; ++side) {
    // Buildings next door stop a car by themselves. The wall is 0.5 thick and centred at 0.25, so
    // its outer face is flush with the edge of the cell.
    if (map.IsBuilt(cell + SIDES[side])) continue;
    canvas.OnSide(side, CELL / 2, [&] { canvas.fittings.Block(paint, {0, 0, 0.25f}, {CELL, 0.8f, 0.5f}); });
  }
}

/// It faces -Z.
void DrawStall(TownCanvas& canvas, Random& random) {
  const Color accent = random.Pick(ACCENTS);
  // Two awnings back to back, so the stall has a canopy on both long sides.
  for (const float turn : {0.0f, 180.0f}) {
    canvas.At({}, turn, [&] {
      DrawAwning(canvas.details, accent, UP * 4.6f, 7, 2.4f);
      // A plain sheet 0.15 below the striped awning, in `fittings`, so that the canopy does not
      // rest on the `details` mesh alone.
      canvas.fittings.Paint(accent).Quad({-3.4f, 3.3f, -2.3f}, {-3.4f, 4.45f, 0}, {3.4f, 4.45f, 0},
                                         {3.4f, 3.3f, -2.3f});
      // The poles end at 3.4, just under that sheet, which is at 3.45 where they stand.
      for (const float x : {-3.2f, 3.2f}) canvas.details.Block(TRIM, {x, 0, -2}, {0.16f, 3.4f, 0.16f});
    });
  }
  canvas.fittings.Block(Color::Hex(0xC98D55), {}, {6.4f, 1.2f, 3.6f});
  for (const float x : {-2.1f, 0.0f, 2.1f})
    canvas.details.Block(random.Pick(ACCENTS), {x, 1.2f, -0.7f}, {1.7f, 0.5f, 1.8f});
}

void DrawContainers(TownCanvas& canvas, Random& random) {
  constexpr Vec3 SIZE{11.5f, 3, 5};
  for (const float x : {-6.4f, 6.4f}) {
    for (const float z : {-9.5f, 0.0f, 9.5f}) {
      // Counts down to 0, so each stack has one to three containers and the bottom one is always
      // there.
      for (int level = random.Index(3); level >= 0; --level) {
        const Color paint = random.Pick(ACCENTS);
        // The shift must stay small: the inner ends are at least 6.4 - 5.75 - 0.5 = 0.15 from the
        // middle, so the two rows don't touch.
        const Vec3 foot(x + random.Range(-0.5f, 0.5f), level * SIZE.y, z);
        canvas.shells.Block(paint, foot, SIZE);
        for (const float rib : {-4.0f, 0.0f, 4.0f}) {
          canvas.details.Block(paint.Shaded(0.8f), foot + Vec3(rib, 0.2f, 0), {1.2f, SIZE.y - 0.4f, SIZE.z + 0.2f});
        }
      }
    }
  }
}

/// Its jib reaches along -Z.
void DrawCrane(TownMesh& mesh, Color paint) {
  constexpr float HEIGHT = 24;
  for (const float x : {-5.0f, 5.0f}) {
    for (const float z : {-5.0f, 5.0f}) mesh.Paint(paint).Beam({x, 0, z}, {x * 0.3f, HEIGHT, z * 0.3f}, Vec2(0.9f));
  }
  // At this height the legs have closed in from 5 to about 3.5, so a brace with a half width of
  // 3.8 wraps round them.
  mesh.Block(paint, UP * 10.0f, {7.6f, 0.9f, 7.6f});
  mesh.Block(TRIM, UP * HEIGHT, {5, 4, 7});
  mesh.Paint(paint).Beam({0, HEIGHT + 2, 8}, {0, HEIGHT + 10, -24}, Vec2(1.4f));
  // The cable runs from 21 up to 33.5, where it meets the jib, and the load fills 18 to 21 beneath
  // it.
  mesh.Block(Swatch::GRAPHITE, {0, HEIGHT - 3, -23}, {0.2f, 12.5f, 0.2f});
  mesh.Block(Swatch::BLUE, {0, HEIGHT - 6, -23}, {9, 3, 4});
}

void DrawShed(TownCanvas& canvas, Random& random) {
  const Color accent = random.Pick(ACCENTS);
  canvas.shells.Block(TRIM, {}, {24, 8, 24});
  DrawPitchedRoof(canvas, accent, TRIM, UP * 8.0f, {24, 4, 24});
  for (int side = 0; side < 4; ++side) {
    canvas.OnSide(side, 12, [&] {
      for (const float x : {-5.5f, 5.5f}) canvas.windows.Panel(accent.Shaded(0.8f), {x, 2.6f, -0.12f}, {7, 5.2f});
      canvas.windows.Panel(Color::Hex(0x4C8FD1), {0, 6.6f, -0.12f}, {18, 1});
    });
  }
}

}  // namespace

void DrawTree(TownCanvas& canvas, Vec3 foot, Random& random) {
  // Crowns are shared meshes without a colour of their own choosing; each tree adds one with its
  // leaves, turn and scale. They start at 2.4 and 2, below the trunk's top at 2.8, so no gap
  // shows.
  const auto round = SharedMesh("town_crown", [](MeshBuilder& crown) {
    crown.Crease(MeshBuilder::SMOOTH).Lathe({{0, 2.4f}, {2.5f, 3.3f}, {3, 5}, {2, 6.9f}, {0, 7.6f}}, 7);
  });
  const auto pointed = SharedMesh("town_fir", [](MeshBuilder& crown) {
    // Two radii at the same height, 5.2, make the ledge between the fir's two tiers.
    crown.Crease(MeshBuilder::SMOOTH).Lathe({{0, 2}, {2.6f, 2.2f}, {1.1f, 5.2f}, {1.9f, 5.2f}, {0, 9.5f}}, 6);
  });
  const bool isFir = random.Chance(0.25f);
  const Color leaves = isFir ? LEAVES[2] : random.Pick(LEAVES);
  const float scale = random.Range(0.9f, 1.35f);
  canvas.fittings.At(foot, UP * random.Range(0, 360), Vec3(scale), [&] {
    canvas.fittings.Block(BARK, {}, {0.55f, 2.8f, 0.55f});
    canvas.fittings.Append(isFir ? *pointed : *round, leaves);
  });
}

std::vector<Vec3> ParkTreePlaces(const TownMap& map, Int2 cell) {
  // The places have a stream of their own, so that a caller who only needs them gets the same
  // trees as DrawPark, whatever else the park draws.
  Random random = map.RandomAt(cell, 1);
  std::vector<Vec3> places;
  for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1)}) {
    // At least 5 from both axes, which keeps trunks off the paved circle of radius 4.2 and the
    // paths along the axes. The place is drawn even if no tree follows, so each corner uses the
    // stream alike.
    const Vec3 place{random.Range(5, 10.5f), 0, random.Range(5, 10.5f)};
    if (random.Chance(0.75f)) places.push_back(corner * place);
  }
  return places;
}

void DrawPark(TownCanvas& canvas, const TownMap& map, Int2 cell) {
  Random random = map.RandomAt(cell);
  // Neighbouring parks alternate between two shades, like a chessboard.
  canvas.ground.Floor(LAWN.Shaded((cell.x + cell.y) % 2 ? 1 : 0.95f), UP * KERB_HEIGHT, Vec2(CELL));
  for (const Vec3& place : ParkTreePlaces(map, cell)) DrawTree(canvas, place, random);

  const Vec3 middle = UP * (KERB_HEIGHT + 0.01f);
  canvas.marks.Arc(random.Pick(ACCENTS), middle, {0, 2}, {0, 360}, 10);
  canvas.marks.Arc(STONE, middle, {2, 4.2f}, {0, 360}, 10);
  for (int side = 0; side < 4; ++side) {
    if (map.IsBuilt(cell + SIDES[side])) continue;
    // The path starts at the edge of the cell and runs 10.4 inwards, towards the circle.
    canvas.OnSide(side, CELL / 2, [&] { canvas.marks.Floor(STONE, middle + FORWARD * 5.2f, {2.4f, 10.4f}); });
  }
}

void DrawFair(TownCanvas& canvas, const TownMap& map, Int2 cell) {
  constexpr int CABINS = 12;
  constexpr float RADIUS = 19;
  // The hub is 5 higher than the radius, so the lowest point of the rim stays 5 above the ground.
  constexpr Vec3 HUB{0, RADIUS + 5, 0};
  canvas.ground.Floor(PAVING, UP * KERB_HEIGHT, Vec2(CELL));
  DrawEnclosure(canvas, map, cell, Swatch::RED);
  TownMesh& frame = canvas.shells;
  for (const float x : {-9.0f, 9.0f}) {
    for (const float z : {-4.0f, 4.0f}) frame.Paint(Swatch::BLUE).Beam({x, 0, z}, HUB + FORWARD * (z / 3), Vec2(0.9f));
  }
  canvas.windows.Paint(Swatch::AMBER).Extrude(StarOutline(HUB, 3.6f, 1.7f), -2, 2);
  // Cabin 0 is at the top and the wheel stands in the XY plane. Cabin 12 comes round to cabin 0
  // again, so the last piece of the rim closes the circle.
  const auto onRim = [&](int cabin) { return HUB + AngleAxis(360.0f * cabin / CABINS, FORWARD) * UP * RADIUS; };
  for (int i = 0; i < CABINS; ++i) {
    frame.Paint(TRIM).Beam(HUB, onRim(i), Vec2(0.4f));
    canvas.windows.Paint(TRIM).Beam(onRim(i), onRim(i + 1), Vec2(0.7f));
    canvas.windows.Paint(ACCENTS[i % std::size(ACCENTS)]).Box(onRim(i) - UP * 1.8f, {3.2f, 3, 3}, 0.7f);
  }
}

void DrawMarket(TownCanvas& canvas, const TownMap& map, Int2 cell) {
  Random random = map.RandomAt(cell);
  canvas.ground.Floor(STONE, UP * KERB_HEIGHT, Vec2(CELL));
  DrawEnclosure(canvas, map, cell, Color::Hex(0xD9694A));
  for (int side = 0; side < 4; ++side) {
    canvas.OnSide(side, CELL / 2, [&] {
      // A side on a street has two stalls. Of the others, only sides 0 and 2 have one, which
      // leaves room in the middle.
      if (!map.IsPaved(cell + SIDES[side]) && side % 2) return;
      canvas.At({-7.5f, 0, 3.6f}, 0, [&] { DrawStall(canvas, random); });
      if (map.IsPaved(cell + SIDES[side])) canvas.At({2, 0, 3.6f}, 0, [&] { DrawStall(canvas, random); });
    });
  }
  if (random.Chance(0.6f)) DrawTree(canvas, {}, random);
}

void DrawDocks(TownCanvas& canvas, const TownMap& map, Int2 cell) {
  Random random = map.RandomAt(cell);
  canvas.ground.Floor(CONCRETE, UP * KERB_HEIGHT, Vec2(CELL));
  DrawEnclosure(canvas, map, cell, Swatch::AMBER);
  for (int side = 0; side < 4; ++side) {
    // Chance is asked only for sides on the water, each with a quarter, and the first success
    // wins.
    if (map.At(cell + SIDES[side]) != Ground::Water || !random.Chance(0.25f)) continue;
    const Color paint = random.Chance(0.5f) ? Swatch::RED : Swatch::AMBER;
    // The return makes the crane stand alone, without shed or containers. The half turn is there
    // because the jib reaches along -Z and should hang over the water.
    return canvas.At({}, 90.0f * side + 180, [&] { DrawCrane(canvas.shells, paint); });
  }
  random.Chance(0.35f) ? DrawShed(canvas, random) : DrawContainers(canvas, random);
}

}  // namespace sky

/*
 * Builds the meshes of the town's built-up cells: shops, towers, a clock tower and houses, with
 * the awning and pitched roof that other models share. The public functions take a cell, draw
 * their choices from random streams that the map gives for that place, and add panels and blocks
 * to the canvas's meshes around the middle of the cell. Walls are drawn through OnSide, in whose
 * frame -Z points out of the building and +Z into it. Shops also consult neighbouring plots, so
 * the height of a plot must come out the same whoever asks for it.
 */
#include <algorithm>
#include <limits>

#include "content/models/ModelKit.h"
#include "content/town/TownCanvas.h"

namespace sky {
namespace {

// Metres. Shops and houses stand four to a cell, each on its plot.
constexpr float CELL = TownMap::CELL, PLOT = CELL / 2;
constexpr float SHOP_HEIGHT = 4.8f, STOREY = 3.5f;
// How far things stand off a wall: enough for the depth buffer at the distance from which they are seen.
constexpr float FRAME_LIFT = 0.05f, PANE_LIFT = 0.12f, BAR_LIFT = 0.16f;

constexpr Color WALLS[] = {Color::Hex(0xFF8F75), Color::Hex(0xFFD166), Color::Hex(0x7FD8BE), Color::Hex(0x86BFF5),
                           Color::Hex(0xF7A8C4), Color::Hex(0xFFF0D4), Color::Hex(0xBBA2F0), Color::Hex(0xE0705A),
                           Color::Hex(0xFFB067), Color::Hex(0xB5DE7E)};
constexpr Color TOWER_WALLS[] = {Color::Hex(0xF2F4F8), Color::Hex(0x6FA8E8), Color::Hex(0xFFC9A0),
                                 Color::Hex(0x54C7BC), Color::Hex(0xA99BE8), Color::Hex(0xF58C7C)};
constexpr Color TILES[] = {Color::Hex(0xD9533C), Color::Hex(0xE8793E), Color::Hex(0x47618F), Color::Hex(0xB8404A),
                           Color::Hex(0x2F8F8B)};
constexpr Color DAY_PANES[] = {Color::Hex(0x3B74B8), Color::Hex(0x4C8FD1), Color::Hex(0x33629E), Color::Hex(0x7DC0EE)};
// The first three are lit rooms and the last two dark ones. DrawShopFront picks by index among the
// first three, so the order matters.
constexpr Color NIGHT_PANES[] = {Color::Hex(0xFFE08A), Color::Hex(0xFFC95C), Color::Hex(0xFFF3C9), Color::Hex(0x1D2350),
                                 Color::Hex(0x252C63)};
constexpr Color FLAT_ROOF = Color::Hex(0xA7ADBF), HEDGE = Color::Hex(0x3FA34D);

Color PaneColor(const TownCanvas& canvas, Random& random) {
  return canvas.look.isNight ? random.Pick(NIGHT_PANES) : random.Pick(DAY_PANES);
}

// From the middle of the cell to the middle of a plot: corner (1, 0) gives (PLOT / 2, 0, -PLOT /
// 2).
Vec3 PlotOffset(Int2 corner) { return Vec3(corner.x - 0.5f, 0, corner.y - 0.5f) * PLOT; }
// Floored rather than divided as integers, so that plot -1 falls in cell -1 and not in cell 0.
// Neighbours of the first plots ask for such places.
Int2 CellOfPlot(Int2 plot) { return glm::floor(Vec2(plot) / 2.0f); }

// What follows is drawn on a wall that is the plane Z = 0.

void DrawWindow(TownCanvas& canvas, Vec2 center, Vec2 size, Random& random, bool isFramed) {
  // The colour is drawn before the frame is decided on, so a plain window uses up the random
  // stream just as a framed one does.
  canvas.windows.Panel(PaneColor(canvas, random), {center, -PANE_LIFT}, size);
  if (!isFramed) return;
  // The frame lies behind the pane and is 0.45 larger, so a border of 0.225 shows all round.
  canvas.details.Panel(TRIM, {center, -FRAME_LIFT}, size + 0.45f);
  canvas.details.Panel(TRIM, {center, -BAR_LIFT}, {0.12f, size.y});
}

void DrawShopFront(TownCanvas& canvas, float x, Random& random) {
  const Color accent = random.Pick(ACCENTS);
  const Color glass = canvas.look.isNight ? NIGHT_PANES[random.Index(3)] : Color::Hex(0x8FD3F4);
  const float door = random.Chance(0.5f) ? 1 : -1;
  canvas.fittings.Panel(accent.Shaded(0.8f), {x, SHOP_HEIGHT / 2, -FRAME_LIFT}, {PLOT - 1.4f, SHOP_HEIGHT});
  // `door` mirrors the front. With 1, the display window spans -5.5 to 2.9 and the door 3.75 to
  // 5.45, both measured from x.
  canvas.windows.Panel(glass, {x - door * 1.3f, 1.85f, -PANE_LIFT}, {8.4f, 2.3f});
  canvas.windows.Panel(glass.Shaded(0.8f), {x + door * 4.6f, 1.5f, -PANE_LIFT}, {1.7f, 2.8f});
  for (const float bar : {-1.4f, 1.4f}) {
    canvas.details.Panel(TRIM, {x - door * 1.3f + bar, 1.85f, -BAR_LIFT}, {0.16f, 2.3f});
  }
  for (const float shelf : {-2.8f, 0.0f, 2.8f}) {
    // Goods stand at 0.7, the bottom edge of the glass: 1.85 - 2.3 / 2.
    const Vec2 size(random.Range(0.9f, 1.9f), random.Range(0.5f, 1.2f));
    canvas.details.Panel(random.Pick(ACCENTS), {x - door * 1.3f + shelf, 0.7f + size.y / 2, -BAR_LIFT}, size);
  }
  if (random.Chance(0.7f)) return DrawAwning(canvas.details, accent, {x, 4.4f, 0}, PLOT - 2, 1.9f);

  // A sign board, with dashes for its lettering.
  canvas.windows.Panel(canvas.look.isNight ? accent : TRIM, {x, 3.9f, -PANE_LIFT}, {9, 1.1f});
  // A dash starts before 2.6 and is at most 1.6 wide, so the lettering ends by 4.2, inside the
  // board's half width of 4.5.
  for (float left = -3.8f; left < 2.6f;) {
    const float width = random.Range(0.6f, 1.6f);
    canvas.windows.Panel(canvas.look.isNight ? TRIM : accent, {x + left + width / 2, 3.9f, -0.2f}, {width, 0.45f});
    left += width + 0.3f;
  }
}

/// A white band round the top of a square block, with a flat roof inside it.
void DrawFlatRoof(TownCanvas& canvas, float width, float height, Random& random) {
  // The roof sheet lies 0.12 above the top of the band, which is a solid block ending at height +
  // 0.6. Lower, it would be buried in the block.
  canvas.shells.Floor(FLAT_ROOF, UP * (height + 0.72f), Vec2(width - 1));
  canvas.shells.Block(TRIM, UP * (height - 0.2f), {width + 0.7f, 0.8f, width + 0.7f});
  const Vec3 place(random.Range(-0.25f, 0.25f) * width, height + 0.7f, random.Range(-0.25f, 0.25f) * width);
  canvas.fittings.Block(random.Pick(WALLS), place, {3.5f, 2.2f, 2.6f});
}

/// Above the shop; -1 for a plot that has no shop.
int Storeys(const TownMap& map, Int2 plot) {
  // The count has a random stream of its own, apart from the one DrawShop uses. That lets a
  // neighbour or DrawShops ask for it without disturbing, or depending on, what else is drawn for
  // the plot.
  return map.At(CellOfPlot(plot)) == Ground::Shops ? 1 + map.RandomAt(plot, 1).Index(4) : -1;
}

/// To the top of its walls, where the roof begins.
float ShopHeight(int storeys) { return SHOP_HEIGHT + storeys * STOREY + 0.4f; }

void DrawShop(TownCanvas& canvas, const TownMap& map, Int2 plot) {
  Random random = map.RandomAt(plot, 2);
  const Color wall = random.Pick(WALLS);
  const int storeys = Storeys(map, plot);
  const int columns = 3 + random.Index(2);
  const float height = ShopHeight(storeys);

  for (int side = 0; side < 4; ++side) {
    // What a neighbour hides is left out.
    const int hidden = Storeys(map, plot + SIDES[side]);
    // A neighbour of the same height or taller covers this whole wall, so neither of two equal
    // shops draws the wall between them.
    if (hidden >= storeys) continue;
    const bool isOnStreet = map.IsPaved(CellOfPlot(plot + SIDES[side]));
    // The wall starts 0.4 below the top of the neighbour's walls, as ShopHeight adds that much
    // above the last storey. The overlap leaves no slit between them.
    const float foot = hidden < 0 ? 0 : SHOP_HEIGHT + hidden * STOREY;
    canvas.OnSide(side, PLOT / 2, [&] {
      canvas.shells.Panel(wall, UP * ((foot + height) / 2), {PLOT, height - foot});
      // The storey just above a lower neighbour stays blank, since that neighbour's roof rises in
      // front of it. With 4 storeys beside 2, the wall starts at 4.8 + 2 * 3.5 = 11.8 and only
      // storey 3 has windows.
      for (int storey = hidden < 0 ? 0 : hidden + 1; storey < storeys; ++storey) {
        for (int column = 0; column < columns; ++column) {
          // Columns are spread evenly about the middle of a 12.8 m strip: three of them stand at
          // -4.27, 0 and 4.27.
          const Vec2 center((column + 0.5f - columns / 2.0f) * 12.8f / columns,
                            SHOP_HEIGHT + (storey + 0.52f) * STOREY);
          DrawWindow(canvas, center, {6.0f / columns, 2}, random, isOnStreet);
        }
      }
      // This leaves the lambda for one side only; the other sides and the roof still follow.
      if (!isOnStreet) return;
      DrawShopFront(canvas, 0, random);
      canvas.details.Panel(TRIM, {0, SHOP_HEIGHT, -PANE_LIFT}, {PLOT, 0.35f});
    });
  }

  if (random.Chance(0.35f)) return DrawFlatRoof(canvas, PLOT, height, random);
  // The plan is square, so the ridge may run either way without the roof missing the walls.
  const float heading = 90.0f * random.Index(2), rise = random.Range(3.5f, 5.5f);
  canvas.At({}, heading, [&] {
    DrawPitchedRoof(canvas, random.Pick(TILES), wall, UP * height, {PLOT, rise, PLOT});
    // The chimney ends at height + rise + 0.5, half a metre above the ridge of the gables,
    // whatever the rise.
    canvas.details.Block(wall.Shaded(0.85f), {3.5f, height + 1, 3}, {1.2f, rise - 0.5f, 1.2f});
  });
}

/// A square shaft with ribbons or columns of glass.
void DrawShaft(TownCanvas& canvas, Color wall, float width, float foot, int storeys, bool hasRibbons, Random& random) {
  canvas.shells.Block(wall, UP * foot, {width, storeys * STOREY, width});
  canvas.Solid(UP * foot, {width, storeys * STOREY, width});
  // Ribbons run across the whole face by day. At night they are split in two, so that the halves
  // can be lit differently.
  const int columns = !hasRibbons ? 4 : canvas.look.isNight ? 2 : 1;
  const float bay = (width - 2) / columns;
  for (int side = 0; side < 4; ++side) {
    canvas.OnSide(side, width / 2, [&] {
      // Glass columns cover two storeys at a time, which is why DrawTower passes even counts; an
      // odd last storey would be left without glass.
      const int tall = hasRibbons ? 1 : 2;
      for (int storey = 0; storey + tall <= storeys; storey += tall) {
        for (int column = 0; column < columns; ++column) {
          const Vec2 center((column + 0.5f - columns / 2.0f) * bay, foot + (storey + tall / 2.0f) * STOREY);
          const Vec2 size = hasRibbons ? Vec2(bay - 0.3f, 1.9f) : Vec2(bay - 1.5f, 2 * STOREY - 1.1f);
          DrawWindow(canvas, center, size, random, false);
        }
      }
    });
  }
}

/// It faces -Z.
void DrawHouse(TownCanvas& canvas, Random& random) {
  const Color wall = random.Pick(WALLS);
  const int storeys = 1 + random.Index(2);
  const float width = 9, height = 0.4f + storeys * 3.1f;
  canvas.shells.Block(wall, {}, {width, height, width});
  const Color tiles = random.Pick(TILES);
  canvas.At({}, 90.0f * random.Index(2), [&] {
    DrawPitchedRoof(canvas, tiles, wall, UP * height, {width, 3.4f, width});
    canvas.details.Block(TRIM, {2.2f, height + 1, 2}, {1, 2.8f, 1});
  });
  // Side 0 is the back, at +Z, and has no windows. Side 2 is the front, where windows at 2.6 to
  // either side leave room for the door in the middle.
  for (const int side : {1, 2, 3}) {
    canvas.OnSide(side, width / 2, [&] {
      for (int storey = 0; storey < storeys; ++storey) {
        for (const float x : {-2.6f, 2.6f}) DrawWindow(canvas, {x, 1.9f + storey * 3.1f}, {1.7f, 1.4f}, random, true);
      }
    });
  }
  canvas.windows.Panel(random.Pick(ACCENTS), {0, 1.3f, -width / 2 - PANE_LIFT}, {1.4f, 2.5f});
  canvas.details.Block(tiles, {0, 2.7f, -width / 2 - 0.5f}, {2.4f, 0.25f, 1});
  // The path runs from the front wall at -4.5 to -7, a centimetre above the lawn so that the two
  // don't flicker.
  canvas.marks.Floor(PAVING, {0, KERB_HEIGHT + 0.01f, -5.75f}, {1.8f, 2.5f});
}

}  // namespace

void DrawAwning(TownMesh& mesh, Color stripe, Vec3 top, float width, float reach) {
  // An odd number, so that both outer stripes have the accent colour and match the cheeks.
  constexpr int STRIPES = 7;
  const Vec3 step = RIGHT * (width / STRIPES), slope(0, -0.5f * reach, -reach), hem = UP * -0.4f;
  for (int i = 0; i < STRIPES; ++i) {
    const Vec3 left = top + step * (i - STRIPES / 2.0f), right = left + step;
    mesh.Paint(i % 2 ? TRIM : stripe).Quad(left + slope, left, right, right + slope);
    // The hem hangs from the front edge and keeps the paint of the stripe above it.
    mesh.Quad(left + slope + hem, left + slope, right + slope, right + slope + hem);
  }
  const Vec3 half = RIGHT * (width / 2), drop = UP * (slope.y + hem.y);
  // The cheeks close both ends, reaching down at the wall to the level of the hem. With a reach of
  // 1.9 that is 0.95 + 0.4 = 1.35 below the top.
  mesh.Paint(stripe).Quad(top - half + drop, top - half, top - half + slope, top - half + slope + hem);
  mesh.Quad(top + half + slope + hem, top + half + slope, top + half, top + half + drop);
  // The underside: the same sheet with its corners in the opposite order, so that it faces down,
  // and a darker shade.
  mesh.Paint(stripe.Shaded(0.8f)).Quad(top - half, top - half + slope, top + half + slope, top + half);
}

void DrawPitchedRoof(TownCanvas& canvas, Color tiles, Color gable, Vec3 eaves, Vec3 size) {
  constexpr float OVERHANG = 0.5f, THICKNESS = 0.45f;
  // The ridge runs along Z. Each pass makes one gable and the opposite-handed slope over the full
  // length; x and z change sign together, which is a half turn and not a mirroring, so the same
  // corner order faces outwards in both passes.
  for (const float end : {-1.0f, 1.0f}) {
    const Vec3 x = RIGHT * (end * size.x / 2), z = FORWARD * (end * size.z / 2), ridge = eaves + UP * size.y;
    canvas.shells.Paint(gable).Triangle(eaves + x + z, ridge + z, eaves - x + z);

    const Vec3 rim = z + FORWARD * (end * OVERHANG), lift = UP * THICKNESS;
    // From the ridge down one slope, lengthened so that the eaves stick out by OVERHANG at the
    // same pitch. For a width of 9 the factor is 1 + 1 / 9, and 4.5 becomes 5. `across` is the
    // other slope, needed to finish the trim on this gable.
    const Vec3 down = (x - UP * size.y) * (1 + 2 * OVERHANG / size.x), across = down * Vec3(-1, 1, 1);
    const Vec3 top = ridge + lift;
    canvas.shells.Paint(tiles).Quad(top + down - rim, top - rim, top + rim, top + down + rim);
    TownMesh& mesh = canvas.details;
    // These quads close the thickness of the roof: the gable edge on both slopes, then the eaves,
    // then the underside.
    mesh.Paint(TRIM).Quad(ridge + down + rim, top + down + rim, top + rim, ridge + rim);
    mesh.Quad(ridge + rim, top + rim, top + across + rim, ridge + across + rim);
    mesh.Quad(ridge + down - rim, top + down - rim, top + down + rim, ridge + down + rim);
    mesh.Quad(ridge + down + rim, ridge + rim, ridge - rim, ridge + down - rim);
  }
}

void DrawShops(TownCanvas& canvas, const TownMap& map, Int2 cell) {
  int lowest = std::numeric_limits<int>::max();
  for (const Int2& corner : {Int2(0, 0), Int2(1, 0), Int2(0, 1), Int2(1, 1)}) {
    // Cell c owns plots 2c and 2c + 1 along each axis, the inverse of CellOfPlot.
    canvas.At(PlotOffset(corner), 0, [&] { DrawShop(canvas, map, cell * 2 + corner); });
    lowest = std::min(lowest, Storeys(map, cell * 2 + corner));
  }
  // The walls stand on the edges of the plots, and where two plots meet, the lower one's top shows.
  canvas.Solid({}, {CELL, ShopHeight(lowest), CELL});
}

void DrawTower(TownCanvas& canvas, const TownMap& map, Int2 cell) {
  Random random = map.RandomAt(cell);
  const Color wall = random.Pick(TOWER_WALLS);
  const bool hasRibbons = random.Chance(0.5f);
  const float podium = SHOP_HEIGHT + 0.8f;
  canvas.shells.Block(STONE, {}, {CELL, podium, CELL});
  canvas.Solid({}, {CELL, podium, CELL});
  for (int side = 0; side < 4; ++side) {
    if (!map.IsPaved(cell + SIDES[side])) continue;
    canvas.OnSide(side, CELL / 2, [&] {
      for (const float x : {-PLOT / 2, PLOT / 2}) DrawShopFront(canvas, x, random);
    });
  }

  float width = random.Range(19, 24), height = podium;
  // The first tier has 6, 8, 10 or 12 storeys and a second one has 4, all even, as the glass
  // columns in DrawShaft need.
  for (int tiers = 1 + random.Index(2), storeys = 6 + 2 * random.Index(4); tiers > 0; --tiers, storeys = 4) {
    DrawShaft(canvas, wall, width, height, storeys, hasRibbons, random);
    height += storeys * STOREY;
    DrawFlatRoof(canvas, width, height, random);
    // The step must leave the next shaft wide enough to swallow the box that DrawFlatRoof put on
    // this roof. At the least width, 19, the box reaches 4.75 + 1.75 = 6.5 from the middle, just
    // the half width of the next shaft.
    width -= 6;
  }
  if (!random.Chance(0.4f)) return;
  canvas.shells.Block(TRIM, UP * height, {0.6f, 11, 0.6f});
  canvas.windows.Block(Swatch::RED, UP * (height + 11), Vec3(1.1f));
}

void DrawClockTower(TownCanvas& canvas, const TownMap& map, Int2 cell) {
  constexpr float WIDTH = 11, HEIGHT = 36, DIAL = 30;
  const Color brick = Color::Hex(0xDE6A4E), copper = Color::Hex(0x2FB5A0);
  Random random = map.RandomAt(cell);
  canvas.shells.Block(STONE, {}, {CELL, 8, CELL});
  DrawFlatRoof(canvas, CELL, 8, random);
  canvas.shells.Block(brick, {}, {WIDTH, HEIGHT, WIDTH});
  for (const Vec3& size : {Vec3(CELL, 8, CELL), Vec3(WIDTH, HEIGHT, WIDTH)}) canvas.Solid({}, size);
  for (const float band : {DIAL - 6, HEIGHT - 0.8f}) canvas.shells.Block(TRIM, UP * band, {WIDTH + 1, 1, WIDTH + 1});
  // Four segments make the lathe a pyramid, and the turn by 45 degrees lines its faces up with the
  // walls.
  canvas.shells.At(UP * HEIGHT, {0, 45, 0}, [&] {
    canvas.shells.Lathe({{8.6f, 0}, {3, 6}, {0, 17}}, 4, {copper, copper});
  });
  canvas.shells.Paint(Swatch::AMBER).Sphere(UP * (HEIGHT + 17), 1, 8);
  for (int side = 0; side < 4; ++side) {
    canvas.OnSide(side, CELL / 2, [&] {
      for (float x = -10; x < 11; x += 5) DrawWindow(canvas, {x, 4}, {2.4f, 4.6f}, random, true);
    });
    canvas.OnSide(side, WIDTH / 2, [&] {
      for (const float x : {-2.2f, 2.2f}) DrawWindow(canvas, {x, 17}, {1.6f, 7}, random, true);
      canvas.windows.Paint(TRIM).Extrude(OvalOutline({0, DIAL}, Vec2(4), 16), -0.3f, 0);
      // The hands lie at -0.4, in front of the dial, whose face is at -0.3.
      canvas.windows.Paint(Swatch::NAVY).Beam({0, DIAL, -0.4f}, {2.6f, DIAL + 1.9f, -0.4f}, Vec2(0.4f));
      canvas.windows.Beam({0, DIAL, -0.4f}, {-1.9f, DIAL + 1.2f, -0.4f}, Vec2(0.55f));
    });
  }
}

void DrawHouses(TownCanvas& canvas, const TownMap& map, Int2 cell) {
  Random random = map.RandomAt(cell);
  canvas.ground.Floor(LAWN, UP * KERB_HEIGHT, Vec2(CELL));
  for (int side = 0; side < 4; ++side) {
    // Each side looks after the plot at its right-hand end.
    const int next = (side + 1) % 4;
    const bool isOnStreet = map.IsPaved(cell + SIDES[side]), isOnNextStreet = map.IsPaved(cell + SIDES[next]);
    // Two adjacent sides add up to a diagonal such as (1, -1), which becomes corner (1, 0). Going
    // round the four sides visits each plot once.
    const Vec3 plot = PlotOffset((SIDES[side] + SIDES[next] + 1) / 2);
    // By a street, a plot has a house 80 percent of the time and otherwise a tree. Away from one
    // it is a house for 30 percent, a tree for 0.7 * 0.6 = 42 percent, and empty for the rest.
    if (random.Chance(isOnStreet || isOnNextStreet ? 0.8f : 0.3f)) {
      // DrawHouse faces -Z, so the extra half turn points its door at the chosen side. The next
      // side wins where both are streets.
      canvas.At(plot, 90.0f * (isOnNextStreet ? next : side) + 180, [&] { DrawHouse(canvas, random); });
    } else if (isOnStreet || isOnNextStreet || random.Chance(0.6f)) {
      DrawTree(canvas, plot, random);
    }
    if (!isOnStreet) continue;
    canvas.OnSide(side, CELL / 2, [&] {
      // The hedge covers -6 to 6 and, on either side, 8 to 14. The gaps between are filled by the
      // two gates, each 2 wide and centred on 7.
      canvas.fittings.Block(HEDGE, {0, 0, 0.4f}, {12, 1.1f, 0.8f});
      for (const float x : {-11.0f, 11.0f}) canvas.fittings.Block(HEDGE, {x, 0, 0.4f}, {6, 1.1f, 0.8f});
      for (const float x : {-7.0f, 7.0f}) canvas.details.Panel(TRIM, {x, 0.5f, 0.3f}, {2, 1});
    });
  }
}

}  // namespace sky

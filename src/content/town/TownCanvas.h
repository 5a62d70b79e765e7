#pragma once

#include <cstdint>

#include "content/town/Town.h"
#include "platform/render/MeshBuilder.h"

namespace sky {

/// The top of a pavement, a lawn or a yard, in metres above the road.
inline constexpr float KERB_HEIGHT = 0.08f;

/// A mesh builder with the few flat shapes that most of a town is made of. They cost far less to add than boxes.
class TownMesh : public MeshBuilder {
 public:
  /// Level, and facing up; `size` is along X and Z.
  void Floor(Color paint, Vec3 center, Vec2 size);
  /// Upright, and facing -Z.
  void Panel(Color paint, Vec3 center, Vec2 size);
  /// Stands on `foot`, and has no underside.
  void Block(Color paint, Vec3 foot, Vec3 size);
  /// Level, between two radii and two headings.
  void Arc(Color paint, Vec3 center, Vec2 radii, Vec2 headings, int steps);
};

/// One chunk of a town while it is drawn, in layers that are seen from different distances.
struct TownCanvas {
  TownLook look;
  TownMesh ground;
  TownMesh marks;     ///< paint on the ground
  TownMesh shells;    ///< whatever makes the skyline
  TownMesh fittings;  ///< trees, hedges, stalls and the like
  TownMesh windows;   ///< unlit at night, so that they shine
  TownMesh details;   ///< what is missed only from close by
  /// Boxes that the shells close in on every side and from above, and which so hide what stands behind them.
  std::vector<Mat4> solids;

  /// Draws `shapes` on every layer in a space placed within the current one.
  void At(Vec3 position, float heading, const MeshBuilder::Shapes& shapes);
  /// Draws `shapes` on one side of a square round the origin: the side is the plane Z = 0, and outside is -Z.
  void OnSide(int side, float halfSize, const MeshBuilder::Shapes& shapes);
  /// A box that stands on `foot`, within shells drawn round it.
  void Solid(Vec3 foot, Vec3 size);
  /// Gives each layer a renderer under `parent`, and the solids an occluder.
  void Finish(GameObject& parent) const;
};

// Each draws one cell round the canvas's origin.
void DrawStreet(TownCanvas& canvas, const TownMap& map, Int2 cell);
void DrawBridge(TownCanvas& canvas, const TownMap& map, Int2 cell);
void DrawQuays(TownCanvas& canvas, const TownMap& map, Int2 cell);
void DrawShops(TownCanvas& canvas, const TownMap& map, Int2 cell);
void DrawTower(TownCanvas& canvas, const TownMap& map, Int2 cell);
void DrawClockTower(TownCanvas& canvas, const TownMap& map, Int2 cell);
void DrawHouses(TownCanvas& canvas, const TownMap& map, Int2 cell);
void DrawPark(TownCanvas& canvas, const TownMap& map, Int2 cell);
void DrawFair(TownCanvas& canvas, const TownMap& map, Int2 cell);
void DrawMarket(TownCanvas& canvas, const TownMap& map, Int2 cell);
void DrawDocks(TownCanvas& canvas, const TownMap& map, Int2 cell);

/// Far fewer triangles than the tree props have, since a town has hundreds.
void DrawTree(TownCanvas& canvas, Vec3 foot, Random& random);
/// A striped sheet that slopes down and out from a line on the plane Z = 0, with a hanging hem.
void DrawAwning(TownMesh& mesh, Color stripe, Vec3 top, float width, float reach);
void DrawPitchedRoof(TownCanvas& canvas, Color tiles, Color gable, Vec3 eaves, Vec3 size);

/// From the middle of a park's cell.
std::vector<Vec3> ParkTreePlaces(const TownMap& map, Int2 cell);
/// The heading of the street over a bridge: 0 or 90.
float BridgeHeading(const TownMap& map, Int2 cell);

inline constexpr float FOUNTAIN_RADIUS = 7;

/// Clear, sweet colours for awnings, signs, stalls and containers.
inline constexpr Color ACCENTS[] = {Color::Hex(0xF0443E), Color::Hex(0x14B8A6), Color::Hex(0xFFB703),
                                    Color::Hex(0x2B7FF0), Color::Hex(0xF0609E), Color::Hex(0x3DBE5B),
                                    Color::Hex(0xFF7A1A), Color::Hex(0x8B5CE6)};
inline constexpr Color TRIM = Color::Hex(0xFFFAF0), STONE = Color::Hex(0xE6D3B3), LAWN = Color::Hex(0x74C94F),
                       PAVING = Color::Hex(0xE2D8C8);

}  // namespace sky

#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace sky {

class JsonEntry;

/// North (+Z), east, south and west: side N faces a heading of 90 N degrees.
inline constexpr std::array<Int2, 4> SIDES{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

/// What fills a cell, as the character that stands for it in a map.
enum class Ground : char {
  Water = ' ',
  Gap = '%',     ///< water that a street runs up to, to be jumped
  Bridge = '=',  ///< a humpback one
  Street = '#',  ///< also under an arrow or a capital letter, whose meaning is the level's business
  Square = '.',
  DriftRing = '@',   ///< a square with rings painted over it and its eight neighbours
  Roundabout = 'o',  ///< the same with a fountain in the middle
  Park = 'p',
  Fair = 'f',  ///< a park with a big wheel
  Houses = 'h',
  Shops = 's',
  Tower = 't',
  ClockTower = 'c',
  Market = 'm',
  Docks = 'd',
};

/// A town as a grid of square cells. Cell (0, 0) is the south-west one, and its middle is the origin.
class TownMap {
 public:
  // Metres.
  static constexpr float CELL = 28;
  static constexpr float PAVEMENT = 4;
  static constexpr float ROAD_WIDTH = CELL - 2 * PAVEMENT;
  static constexpr float SEA_LEVEL = -2.6f;

  /// From a list of equally long rows, the northmost first. `variety` picks the heights and colours.
  TownMap(const JsonEntry& rowList, int variety);
  /// For scenery: `blocks` blocks of 2 x 2 cells with streets between them, so 3 cells for each block less one.
  /// Each block is one of the characters of `fillings`, such as "ssthp".
  static TownMap Quarter(Int2 blocks, const std::string& fillings, int variety);

  Int2 Size() const { return {static_cast<int>(rows.front().size()), static_cast<int>(rows.size())}; }
  /// Every cell, row by row from the south.
  std::vector<Int2> Cells() const;
  /// The character as it was written; water beyond the edges.
  char Mark(Int2 cell) const;
  Ground At(Int2 cell) const;

  /// Whether a street leads into it.
  bool IsPaved(Int2 cell) const;
  bool IsLand(Int2 cell) const;
  /// Whether it is closed to cars.
  bool IsBuilt(Int2 cell) const;

  /// Always the same numbers for the same place and purpose.
  Random RandomAt(Int2 place, int purpose = 0) const;

  /// The cell at a column and a row of the map as it is written, both counted from 0. Halves lie between cells.
  Vec2 FromPage(Vec2 columnAndRow) const { return {columnAndRow.x, Size().y - 1 - columnAndRow.y}; }
  static Vec3 Middle(Vec2 cell) { return {cell.x * CELL, 0, cell.y * CELL}; }
  /// The height of a bridge's deck, `along` metres from its middle.
  static float BridgeHeight(float along);

 private:
  TownMap(std::vector<std::string> southFirst, int variety) : rows(std::move(southFirst)), seed(variety) {}

  std::vector<std::string> rows;  // the southmost first
  int seed;
};

}  // namespace sky

/*
 * Holds a town as rows of characters and answers what each cell is. The constructor checks rows
 * from a layout file and turns them south side first, so that a row's index is its cell's y, while
 * Quarter fills blocks at random instead. Random numbers depend only on the seed, place and
 * purpose, so cells may be drawn in any order.
 */
#include "content/town/TownMap.h"

#include <fmt/format.h>

#include <string_view>

#include "platform/storage/JsonEntry.h"

namespace sky {
namespace {

// The first three sets together hold each character of Ground once. A new kind of ground must join
// one of them, or the constructor rejects it.
constexpr std::string_view PAVED = "%=#.@o", BUILT = "hstcmdf", UNBUILT = " p", ARROWS = "^>v<";
constexpr float BRIDGE_RISE = 1.1f;

bool IsOneOf(char mark, std::string_view marks) { return marks.find(mark) != marks.npos; }
bool IsMarkedStreet(char mark) { return IsOneOf(mark, ARROWS) || (mark >= 'A' && mark <= 'Z'); }

}  // namespace

TownMap::TownMap(const JsonEntry& rowList, int variety) : seed(variety) {
  for (const JsonEntry& entry : rowList.Items()) {
    const auto row = entry.As<std::string>();
    if (!rows.empty() && row.size() != rows.front().size()) entry.Fail("the rows differ in length");
    for (const char mark : row) {
      const bool isKnown = IsOneOf(mark, PAVED) || IsOneOf(mark, BUILT) || IsOneOf(mark, UNBUILT);
      if (!isKnown && !IsMarkedStreet(mark)) entry.Fail(fmt::format("'{}' stands for nothing", mark));
    }
    rows.insert(rows.begin(), row);
  }
  if (rows.empty()) rowList.Fail("a map needs a row");
}

TownMap TownMap::Quarter(Int2 blocks, const std::string& fillings, int variety) {
  const Int2 size = blocks * 3 - 1;
  TownMap map(std::vector(size.y, std::string(size.x, char(Ground::Street))), variety);
  for (const Int2& cell : map.Cells()) {
    // Every third column and row stays street. All four cells of a block share `cell / 3` and so
    // get the same filling. A letter given twice is twice as likely.
    if (cell.x % 3 != 2 && cell.y % 3 != 2) map.rows[cell.y][cell.x] = map.RandomAt(cell / 3, -1).Pick(fillings);
  }
  return map;
}

std::vector<Int2> TownMap::Cells() const {
  std::vector<Int2> cells;
  for (int y = 0; y < Size().y; ++y) {
    for (int x = 0; x < Size().x; ++x) cells.emplace_back(x, y);
  }
  return cells;
}

char TownMap::Mark(Int2 cell) const {
  const bool isInside = cell.x >= 0 && cell.y >= 0 && cell.x < Size().x && cell.y < Size().y;
  return isInside ? rows[cell.y][cell.x] : char(Ground::Water);
}

Ground TownMap::At(Int2 cell) const { return IsMarkedStreet(Mark(cell)) ? Ground::Street : Ground(Mark(cell)); }
bool TownMap::IsPaved(Int2 cell) const { return IsOneOf(char(At(cell)), PAVED); }
bool TownMap::IsBuilt(Int2 cell) const { return IsOneOf(Mark(cell), BUILT); }

bool TownMap::IsLand(Int2 cell) const {
  const Ground ground = At(cell);
  return ground != Ground::Water && ground != Ground::Gap && ground != Ground::Bridge;
}

Random TownMap::RandomAt(Int2 place, int purpose) const {
  uint64_t state = 0;
  // Each part is mixed into the result of the last, so that places (1, 2) and (2, 1) differ.
  for (const int part : {seed, place.x, place.y, purpose}) state = Random(state + static_cast<uint32_t>(part)).Next();
  return Random(state);
}

float TownMap::BridgeHeight(float along) {
  // A cosine hump that meets the street without a kink: 1.1 m in the middle, 0.55 m at 7 m and 0
  // at 14 m, the edge of the cell.
  return std::abs(along) < CELL / 2 ? BRIDGE_RISE * (1 + std::cos(2 * PI * along / CELL)) / 2 : 0;
}

}  // namespace sky

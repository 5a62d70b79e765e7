#pragma once

#include <optional>
#include <vector>

#include "content/jump/JumpArena.h"

namespace sky {

class MeshBuilder;
class Random;

/// Where a kind of landmark stands.
enum class Zone {
  Lining,     ///< evenly along both sides of the field
  Fieldside,  ///< scattered there
  Anywhere,   ///< within the walls and a little beyond
  Far,        ///< beyond the walls
};

struct Landmark {
  /// It stands on the origin and faces -Z. Each call may give another shape.
  void (*model)(MeshBuilder&, Random&);
  Zone zone;
  int count;  ///< at most: one that finds no room is left out
  Vec2 scale{1, 1};
};

/// What an arena of one theme looks like.
struct Landscape {
  std::vector<Color> plots;
  /// With lanes between them the plots are square; without, they are irregular.
  std::optional<Color> lanes;
  bool isIsland = false;            ///< the sea begins beyond the walls
  std::vector<Landmark> landmarks;  ///< the first get the best places
};

const Landscape& LandscapeOf(ArenaTheme theme);

}  // namespace sky

#pragma once

#include <vector>

#include "content/town/TownMap.h"
#include "content/track/TrackPath.h"

namespace sky {

/// The way through a town, as its map draws it: north from the cell "S", straight on except where an arrow turns it,
/// and on for some cells past the cell "F". The world's origin is on the start's southern edge.
struct StreetRoute {
  struct Step {
    Int2 cell;
    int heading;      ///< the side that the car faces when it enters
    int nextHeading;  ///< and when it leaves
    float distance;   ///< along the path, at the cell's middle

    bool IsCorner() const { return heading != nextHeading; }
  };

  /// Fails on `rowList`, which the map was read from, for a route that cannot be driven or has a short cut.
  static StreetRoute Trace(const TownMap& map, const JsonEntry& rowList);

  bool Contains(Int2 cell) const;
  /// Metres of straight road that are left; 0 in a corner.
  float RoomAhead(float distance) const;
  /// In the world.
  Vec3 Middle(Int2 cell) const { return townPosition + TownMap::Middle(cell); }

  std::vector<Step> steps;
  Vec3 townPosition;
  TrackPath path;
};

}  // namespace sky

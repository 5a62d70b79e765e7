#pragma once

#include <map>
#include <vector>

#include "content/town/StreetRoute.h"
#include "content/track/TrackLayout.h"
#include "platform/core/GameObject.h"

namespace sky {

/// Something that only a street has. Whoever builds it reads the rest of its entry.
struct StreetItem {
  enum class Kind { Ramp, Police, Mascot, Bunting, Chest, Returning };

  Kind kind;
  float distance;  ///< along the path
  float x;         ///< metres to the right of the middle
  JsonEntry entry;
};

/// What the capital letters of a town's map stand for: the shared ones of "towns/legend.json", and the file's own.
class TownLegend {
 public:
  explicit TownLegend(const JsonEntry& townFile);

  /// Adds the letter's items round that distance: a track's kinds to `layout`, and a street's to `streetItems`.
  void Place(char letter, float distance, TrackLayout& layout, std::vector<StreetItem>& streetItems) const;

 private:
  JsonEntry file;
  std::map<char, JsonEntry> meanings;
};

/// Metres. A ramp rises along its length, stays level on top, and comes down at its back.
struct RampShape {
  static RampShape Read(const JsonEntry& entry);

  /// The fastest that a car may take it, in km/h, and still land and brake within `room` metres of its foot.
  float SafeSpeed(float room) const;

  float width, height, length, top, back;
};

void AddStreetItems(GameObject& parent, const TrackLayout& layout, const std::vector<StreetItem>& items);
/// Barriers across whatever opens off the route, arrow boards at its corners, and arrows on the road before them.
void AddRouteSigns(GameObject& parent, const TownMap& map, const StreetRoute& route);

}  // namespace sky

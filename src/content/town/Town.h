#pragma once

#include <functional>

#include "content/town/TownMap.h"
#include "platform/core/GameObject.h"

namespace sky {

struct TownLook {
  bool isNight = false;        ///< the windows and lamps are lit
  float viewDistance = 280;    ///< metres beyond which buildings have no windows; raise it for a town seen from afar
  float detailDistance = 100;  ///< likewise for window frames, awnings and lamps
};

/// Adds what is seen of a town as a child of `parent`, which may be moved and turned. Its ground is at a height of
/// 0, with quay walls that reach 6 m down. As scenery:
///
///     AddTownScenery(parent, TownMap::Quarter({2, 8}, "sssthp", 7)).GetTransform().SetPosition({90, 0.1f, 300});
GameObject& AddTownScenery(GameObject& parent, const TownMap& map, const TownLook& look = {});

/// Adds its ground, bridges, fountains and park trees as solids, and its buildings as blocks too high to land on.
/// Kerbs are only seen, so that no car trips on one.
/// The cells that `isClosed` picks become such blocks too.
void AddTownColliders(GameObject& town, const TownMap& map, const std::function<bool(Int2)>& isClosed = {});

/// Closes the town in with a battlemented wall along the edge of its map.
void AddTownWall(GameObject& town, const TownMap& map);

}  // namespace sky

#pragma once

#include <string_view>

#include "content/levels/LevelParts.h"
#include "content/track/TrackLayout.h"
#include "platform/core/GameObject.h"

namespace sky {

class LevelManager;
class WaypointsContainer;

/// The layout of a level, from "levels/NAME.json".
JsonEntry LoadLevelFile(std::string_view sceneName);

/// What every level on a track has: the sky, the start yard, the road on its pylons, its furniture, the scenery, the
/// fly-over, and the route, which it gives. The fly-over opens with `shots`.
WaypointsContainer& AddTrack(LevelManager& level, const TrackLayout& layout, std::vector<FlyOverShot> shots = {});

/// A whole level from a first save point to a finish, in which a fall costs a respawn.
void BuildSkyTrackLevel(GameObject& root, const JsonEntry& file);

/// The scenes of the Skyvault season and of the single level list, and the season's picture.
void RegisterTrackLevels();

}  // namespace sky

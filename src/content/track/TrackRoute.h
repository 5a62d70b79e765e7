#pragma once

#include <vector>

#include "content/levels/LevelParts.h"
#include "content/track/TrackLayout.h"

// What follows from a track's line and is never seen.
namespace sky {

/// Waypoints along the layout's driving line, with its advice.
WaypointsContainer& AddTrackRoute(GameObject& parent, const TrackLayout& layout);
/// Out-of-level volumes a short fall below the road and the start yard, and walls of them all around.
void AddFallVolumes(GameObject& parent, const TrackPath& path);
/// The layout's views from the last to the first (without any, one of its longest gap), then a sweep to the start.
std::vector<FlyOverShot> PlanFlyOver(const TrackLayout& layout);

}  // namespace sky

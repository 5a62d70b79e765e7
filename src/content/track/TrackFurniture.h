#pragma once

#include "content/track/TrackLayout.h"
#include "platform/core/GameObject.h"

namespace sky {

class LevelManager;

/// Builds the layout's items under the level: save points, the finish, pickups, props, obstacles, onlookers, arches,
/// hoops and cameras.
void AddTrackFurniture(LevelManager& level, const TrackLayout& layout);
/// The entry's "count" of its "prop", "as" a row, a wall or a set of pins, to be knocked down together.
void AddPropFormation(GameObject& parent, const JsonEntry& entry, const Pose& pose);
/// The gate with starting lights. It only stands there.
void AddStartGantry(GameObject& parent, const TrackLayout& layout, float distance);
/// Closes the far end of the road.
void AddEndWall(GameObject& parent, const TrackLayout& layout);

}  // namespace sky

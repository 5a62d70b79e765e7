#pragma once

#include "content/track/TrackLayout.h"

namespace sky {

class LevelManager;

/// The fenced yard behind the origin, on columns down to the sky's floor, with the level's start area in it.
void AddStartYard(LevelManager& level, const TrackLayout& layout);

}  // namespace sky

#pragma once

#include "content/track/TrackLayout.h"
#include "platform/core/GameObject.h"

namespace sky {

/// Scatters the layout's kinds of scenery on the sky's floor and in the air, clear of the track. None of it is solid.
void AddTrackScenery(GameObject& parent, const TrackLayout& layout);

}  // namespace sky

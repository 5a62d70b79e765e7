#pragma once

#include "content/track/TrackLayout.h"
#include "platform/core/GameObject.h"

namespace sky {

/// A solid thing that keeps moving over part of the road. The first hit counts as a crash and a penalty point.
void AddMovingObstacle(GameObject& parent, const TrackLayout& layout, const TrackItem& item);

}  // namespace sky

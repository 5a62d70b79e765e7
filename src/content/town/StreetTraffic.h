#pragma once

#include <vector>

#include "content/town/StreetFurniture.h"
#include "platform/vehicle/Traffic.h"

namespace sky {

/// A lane each way along the route. They keep near the middle, swing out round whatever stands there, and stop short
/// of each gap.
std::vector<TrafficLane> PlanLanes(const TrackLayout& layout, const std::vector<StreetItem>& items);

/// Each model of traffic, in a random paint. Hitting one counts as an obstacle crash and a penalty point.
std::vector<Template> TrafficTemplates();

}  // namespace sky

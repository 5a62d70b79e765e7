#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

/// A point on the middle of the road's surface, with its Y along the road's normal. To be met by a trigger on the
/// car, its object needs a trigger of its own.
class Waypoint : public Component {
 public:
  float advisedSpeed = 0;  ///< km/h not to be exceeded on passing it; 0 is as fast as the curves allow
  float halfWidth = 7;     ///< metres of road on either side
  bool useNitro = false;   ///< from here to the next one
};

/// A route, in driving order. Points 5 to 10 m apart describe a curve or a loop well; a gap needs none.
class WaypointsContainer : public Component {
 public:
  std::vector<Ref<Waypoint>> waypoints;

  /// -1 for a waypoint of another route.
  int IndexOf(const Waypoint& waypoint) const {
    const auto found = std::ranges::find(waypoints, &waypoint, &Ref<Waypoint>::Get);
    return found == waypoints.end() ? -1 : static_cast<int>(found - waypoints.begin());
  }

  /// Makes a child at the pose, which is in the container's space, and appends it.
  Waypoint& Append(const Pose& pose) {
    GameObject& child = GetObject().CreateChild("Waypoint " + std::to_string(waypoints.size()), pose.position);
    child.GetTransform().SetLocalRotation(pose.rotation);
    return *waypoints.emplace_back(child.Add<Waypoint>());
  }
};

}  // namespace sky

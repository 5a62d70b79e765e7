#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace sky {

class WaypointsContainer;

/// A list of waypoints as a line that can be measured along. Past its ends it goes straight on.
class Route {
 public:
  struct Point {
    Vec3 position;
    Vec3 up;
    Vec3 forward;         ///< towards the next point
    float distance = 0;   ///< metres from the start
    float curvature = 0;  ///< 1/m, of the turn that needs steering: a loop has none
    float halfWidth = 0;
    float advisedSpeed = 0;  ///< m/s; infinite when there is no advice
    bool useNitro = false;

    Vec3 Right() const { return Normalized(glm::cross(up, forward)); }
  };

  /// Throws for fewer than two waypoints.
  explicit Route(const WaypointsContainer& container);

  const std::vector<Point>& Points() const { return points; }
  float Length() const { return points.back().distance; }
  Point At(float distance) const;
  /// The index of the point that begins the stretch at that distance.
  size_t IndexAt(float distance) const;
  /// The distance along the route, between the two given, that is nearest to `position`.
  float Locate(Vec3 position, float from, float to) const;

 private:
  std::vector<Point> points;
};

}  // namespace sky

/*
 * Turns waypoints into a line measured in metres. The constructor works out direction, distance
 * and curvature once, and the queries read them. At and Locate find their stretch through IndexAt,
 * which relies on two or more points with rising distances.
 */
#include "playtest/driver/Route.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/vehicle/Waypoint.h"

namespace sky {
namespace {

constexpr float ENDLESS = std::numeric_limits<float>::infinity();
/// A corner between long stretches is turned within this many metres.
constexpr float CORNER_LENGTH = 14;
constexpr float SAME_PLACE = 0.05f;

}  // namespace

Route::Route(const WaypointsContainer& container) {
  for (const Ref<Waypoint>& waypoint : container.waypoints) {
    const Transform& transform = waypoint->GetTransform();
    Point point{.position = transform.Position(),
                .up = transform.Up(),
                .halfWidth = waypoint->halfWidth,
                .advisedSpeed = waypoint->advisedSpeed > 0 ? waypoint->advisedSpeed / KMH_PER_MPS : ENDLESS,
                .useNitro = waypoint->useNitro};
    if (!points.empty()) {
      Point& last = points.back();
      const float length = glm::distance(last.position, point.position);
      // Dropping a waypoint within 5 cm of the last one kept avoids a division by almost nothing
      // and keeps the distances rising.
      if (length < SAME_PLACE) continue;
      // The last point has no successor, so it keeps the direction of the stretch that leads to
      // it.
      point.forward = last.forward = (point.position - last.position) / length;
      point.distance = last.distance + length;
    }
    points.push_back(point);
  }
  if (points.size() < 2) throw std::invalid_argument(container.Describe() + " has fewer than two waypoints");

  for (size_t i = 1; i + 1 < points.size(); ++i) {
    Point& point = points[i];
    const Vec3 in = Normalized(ProjectOnPlane(points[i - 1].forward, point.up));
    const Vec3 out = Normalized(ProjectOnPlane(point.forward, point.up));
    const float length = (points[i + 1].distance - points[i - 1].distance) / 2;
    // The gap between two unit vectors is close to their angle in radians when the bend is gentle.
    // A right angle between 50 m stretches gives 1.41 / 14, about 0.1 per metre.
    point.curvature = glm::distance(in, out) / std::min(length, CORNER_LENGTH);
  }
}

size_t Route::IndexAt(float distance) const {
  // Leaving out both end points keeps the result between 0 and size - 2, so a next point exists.
  // With points at 0, 10 and 25 m, -5 gives 0, while 10 and 40 give 1.
  const auto next = std::ranges::upper_bound(points.begin() + 1, points.end() - 1, distance, {}, &Point::distance);
  return static_cast<size_t>(next - points.begin()) - 1;
}

Route::Point Route::At(float distance) const {
  const size_t index = IndexAt(distance);
  Point point = points[index];
  const Point& next = points[index + 1];
  const float share = InverseLerp(point.distance, next.distance, distance);
  point.position += point.forward * (distance - point.distance);
  point.up = Normalized(Lerp(point.up, next.up, share));
  point.halfWidth = Lerp(point.halfWidth, next.halfWidth, share);
  point.distance = distance;
  return point;
}

float Route::Locate(Vec3 position, float from, float to) const {
  float nearest = from;
  float nearestGap = ENDLESS;
  for (size_t i = IndexAt(from), last = IndexAt(to); i <= last; ++i) {
    const Point& point = points[i];
    // The last stretch has no end, so places past the finish still get growing distances.
    const float length = i + 2 == points.size() ? ENDLESS : points[i + 1].distance - point.distance;
    const float along = std::clamp(glm::dot(position - point.position, point.forward), 0.0f, length);
    if (const float gap = glm::distance(position, point.position + point.forward * along); gap < nearestGap) {
      nearestGap = gap;
      nearest = point.distance + along;
    }
  }
  return nearest;
}

}  // namespace sky

#include "content/track/TrackRoute.h"

#include <algorithm>
#include <limits>
#include <map>
#include <ranges>

#include "platform/vehicle/Waypoint.h"

namespace sky {
namespace {

constexpr int SAMPLES_PER_WAYPOINT = 4;

// Metres. A car that leaves the road falls through `depth` and a little more in about a second, and a cell is
// small enough that a slope drops little across it.
constexpr struct {
  float cell = 24;
  float depth = 4;       // below the lowest road near by, before rounding down
  float rounding = 2;    // so that neighbours can share a box
  float margin = 6;      // beside the road
  float openReach = 60;  // from the road's edge to the walls
  float wallReach = 130;
  float headroom = 300;  // of the walls, above the highest road
} FALL;

/// How far right of the middle the driving line is. It eases from each of its marks to the next.
float LineOffset(const std::vector<TrackItem>& marks, float distance) {
  const auto next = std::ranges::upper_bound(marks, distance, {}, &TrackItem::distance);
  if (next == marks.begin()) return 0;
  const TrackItem& last = *std::prev(next);
  return next == marks.end() ? last.x : Lerp(last.x, next->x, glm::smoothstep(last.distance, next->distance, distance));
}

/// A square of the map, and what it knows of the road.
struct FallCell {
  float nearestDistance = std::numeric_limits<float>::max();
  float nearestHeight = 0;
  float lowestWithin = std::numeric_limits<float>::max();
};

/// By row, then by column.
using FallMap = std::map<std::pair<int, int>, FallCell>;

void MarkRoad(FallMap& cells, Vec3 middle, float halfWidth, float lowest) {
  const Vec2 place(middle.x, middle.z);
  const Int2 low = glm::floor((place - halfWidth - FALL.wallReach) / FALL.cell);
  const Int2 high = glm::floor((place + halfWidth + FALL.wallReach) / FALL.cell);
  for (int row = low.y; row <= high.y; ++row) {
    for (int column = low.x; column <= high.x; ++column) {
      const Vec2 corner = Vec2(column, row) * FALL.cell;
      const float distance = glm::distance(place, glm::clamp(place, corner, corner + FALL.cell)) - halfWidth;
      if (distance > FALL.wallReach) continue;
      FallCell& cell = cells[{row, column}];
      if (distance < FALL.margin) cell.lowestWithin = std::min(cell.lowestWithin, lowest);
      if (distance < cell.nearestDistance) cell = {distance, lowest, cell.lowestWithin};
    }
  }
}

FlyOverShot ViewAlong(const TrackPath& path, float from, float length, Vec3 firstEye, Vec3 lastEye, float seconds) {
  constexpr int POINTS = 4;
  // The offsets keep to one heading, so that the camera does not tumble with a loop.
  const Quat heading = path.At(from).Heading();
  const Vec3 start = path.At(from).pose.position;
  const Vec3 end = path.At(from + length).pose.position;
  FlyOverShot shot{.seconds = seconds};
  for (int i = 0; i < POINTS; ++i) {
    const float t = static_cast<float>(i) / (POINTS - 1);
    const Vec3 offset = Normalized(Lerp(firstEye, lastEye, t)) * Lerp(glm::length(firstEye), glm::length(lastEye), t);
    shot.lookAt.push_back(Lerp(start, end, t));
    shot.eye.push_back(shot.lookAt.back() + heading * offset);
  }
  return shot;
}

}  // namespace

WaypointsContainer& AddTrackRoute(GameObject& parent, const TrackLayout& layout) {
  auto& route = parent.CreateChild("Route").Add<WaypointsContainer>();
  const std::vector<TrackItem> marks = layout.ItemsOf(TrackItem::Kind::Line);
  const std::vector<TrackSample>& samples = layout.path.Samples();
  auto advice = layout.advice.begin();
  for (size_t i = 0; i < samples.size(); ++i) {
    const TrackSample& sample = samples[i];
    const bool isTip = i > 0 && sample.isRoad != samples[i - 1].isRoad;
    if (!isTip && (!sample.isRoad || i % SAMPLES_PER_WAYPOINT != 0)) continue;
    const float distance = static_cast<float>(i) * TrackPath::STEP;
    while (advice->to < distance) ++advice;
    Waypoint& waypoint = route.Append({sample.Point(LineOffset(marks, distance)), sample.pose.rotation});
    waypoint.halfWidth = sample.halfWidth;
    waypoint.advisedSpeed = advice->speed;
    waypoint.useNitro = advice->useNitro;
  }
  return route;
}

void AddFallVolumes(GameObject& parent, const TrackPath& path) {
  FallMap cells;
  float highest = 0;
  MarkRoad(cells, {0, 0, -START_AREA_LENGTH / 2}, glm::length(Vec2(START_AREA_WIDTH, START_AREA_LENGTH)) / 2, 0);
  for (size_t i = 0; i < path.Samples().size(); i += SAMPLES_PER_WAYPOINT) {
    const TrackSample& sample = path.Samples()[i];
    const float lowest = std::min(sample.Point(-sample.halfWidth).y, sample.Point(sample.halfWidth).y);
    MarkRoad(cells, sample.pose.position, sample.halfWidth, lowest);
    highest = std::max(highest, lowest);
  }

  const auto topOf = [highest](const FallCell& cell) {
    if (cell.nearestDistance > FALL.openReach) return highest + FALL.headroom;
    return std::floor((std::min(cell.nearestHeight, cell.lowestWithin) - FALL.depth) / FALL.rounding) * FALL.rounding;
  };
  const float bottom = path.LowestHeight() - FALL.headroom;
  GameObject& volumes = parent.CreateChild("OutOfLevel");
  for (auto cell = cells.begin(); cell != cells.end();) {
    const auto [row, column] = cell->first;
    const float top = topOf(cell->second);
    int count = 0;
    for (; cell != cells.end() && cell->first == std::pair(row, column + count) && topOf(cell->second) == top; ++cell) {
      ++count;
    }
    const Vec3 size(count * FALL.cell, top - bottom, FALL.cell);
    AddOutOfLevel(volumes, Vec3(column * FALL.cell, bottom, row * FALL.cell) + size / 2.0f, size);
  }
}

std::vector<FlyOverShot> PlanFlyOver(const TrackLayout& layout) {
  const TrackPath& path = layout.path;
  std::vector<FlyOverShot> shots;
  const std::vector<TrackItem> views = layout.ItemsOf(TrackItem::Kind::View);
  for (const TrackItem& view : views | std::views::reverse) {
    const JsonEntry& entry = view.entry;
    entry.AllowOnly({"put", "at", "length", "eye", "toEye", "seconds"});
    const auto eye = entry.Get<Vec3>("eye");
    shots.push_back(ViewAlong(path, view.distance, entry.Get("length", 100.0f), eye, entry.Get("toEye", eye),
                              ReadWithin(entry, "seconds", 0.5f, 10, 2.5f)));
  }
  if (views.empty() && !path.Gaps().empty()) {
    const TrackGap gap = std::ranges::max(path.Gaps(), {}, [](TrackGap each) { return each.landing - each.lip; });
    shots.push_back(ViewAlong(path, gap.lip, gap.landing - gap.lip, {70, 25, -70}, {80, 40, -30}, 3));
  }
  const Vec3 yard(0, 2, -START_AREA_LENGTH / 2);
  shots.push_back({.eye = {{-85, 45, 115}, {-56, 28, 50}, {-22, 11, 2}}, .lookAt = {yard - UP * 14.0f, yard, yard}});
  return shots;
}

}  // namespace sky

/*
 * Walks a town's map cell by cell from its start and turns the cells into a smooth line to drive.
 * FollowArrows checks the walk and gives each cell its distance, SampleAt turns a distance into a
 * pose on a straight or a bend, and Trace strings the poses into the path. Distances follow the
 * curve of the bends, so the steps and the samples must use the same CORNER_RADIUS.
 */
#include "content/town/StreetRoute.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "platform/storage/JsonEntry.h"

namespace sky {
namespace {

constexpr std::string_view ARROWS = "^>v<";  // in the order of SIDES
constexpr int RUN_OUT_CELLS = 5;

// Metres.
constexpr float CELL = TownMap::CELL;
constexpr float CORNER_RADIUS = 22;
constexpr float CORNER_LENGTH = CORNER_RADIUS * PI / 2;
/// Over the pavements, so that the legs of gates stand against the houses.
constexpr float HALF_WIDTH = 11.4f;

using Step = StreetRoute::Step;

std::vector<Step> FollowArrows(const TownMap& map, const JsonEntry& rowList) {
  const std::vector<Int2> cells = map.Cells();
  const auto start = std::ranges::find(cells, 'S', [&](Int2 cell) { return map.Mark(cell); });
  if (start == cells.end()) rowList.Fail("there is no start");

  std::vector<Step> steps;
  Step step{*start, 0, 0, CELL / 2};
  // Stays negative, and so never ends the loop, until the finish is met. F sets it to 6, its own
  // turn leaves 5, and so five more cells follow.
  for (int left = -1; left != 0; --left) {
    const auto fail = [&](std::string_view problem) {
      const Int2 place = map.FromPage(step.cell);
      rowList.Fail(fmt::format("the route {} at column {}, row {}", problem, place.x, place.y));
    };
    const bool isOnRim = step.cell.x == 0 || step.cell.y == 0 || glm::any(glm::equal(step.cell + 1, map.Size()));
    if (!map.IsPaved(step.cell) || isOnRim) fail("leaves the streets");
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
      // The cell just left is exempt, as it lies exactly 1 away. An arrow that points straight
      // back is caught here, since it leads to the last step but one.
      if (glm::distance(Vec2(steps[i].cell), Vec2(step.cell)) <= 1) fail("touches itself");
    }
    if (const size_t arrow = ARROWS.find(map.Mark(step.cell)); arrow != ARROWS.npos) {
      step.nextHeading = static_cast<int>(arrow);
    }
    // The first cell is marked S and so is no corner, which keeps back() off an empty list.
    if (step.IsCorner() && steps.back().IsCorner()) fail("turns twice running");
    if (map.Mark(step.cell) == 'F') left = RUN_OUT_CELLS + 1;

    // The arc is 34.6 metres long where the square way round takes 44, so a corner shortens the
    // path by 9.4: half of it before the corner's middle, half after.
    const float halfCut = step.IsCorner() ? CORNER_RADIUS - CORNER_LENGTH / 2 : 0;
    step.distance -= halfCut;
    steps.push_back(step);
    step = {step.cell + SIDES[step.nextHeading], step.nextHeading, step.nextHeading, step.distance - halfCut + CELL};
  }
  return steps;
}

TrackSample SampleAt(const StreetRoute& route, const TownMap& map, float distance) {
  const auto gapTo = [distance](const Step& step) {
    return std::abs(distance - step.distance) - (step.IsCorner() ? CORNER_LENGTH : CELL) / 2;
  };
  const auto isIn = [&](const Step& step) { return step.IsCorner() && gapTo(step) <= 0; };
  if (const auto corner = std::ranges::find_if(route.steps, isIn); corner != route.steps.end()) {
    // 1 for a right turn, -1 for a left one. DeltaAngle makes west to north, 270 to 0, count as
    // +90.
    const float way = DeltaAngle(90.0f * corner->heading, 90.0f * corner->nextHeading) / 90;
    const Quat entry = AngleAxis(90.0f * corner->heading, UP);
    const Quat now = entry * AngleAxis(way * 90 * ((distance - corner->distance) / CORNER_LENGTH + 0.5f), UP);
    const Vec3 pivot = route.Middle(corner->cell) + entry * Vec3(way, 0, -1) * CORNER_RADIUS;
    return {.pose = {pivot - now * RIGHT * (way * CORNER_RADIUS), now},
            .halfWidth = HALF_WIDTH,
            .turn = way / CORNER_RADIUS};
  }

  // Corners rank as a whole cell away, so the nearest straight cell wins, even for a distance
  // slightly past the last one.
  const Step step =
      std::ranges::min(route.steps, {}, [&](const Step& each) { return each.IsCorner() ? CELL : gapTo(each); });
  const Quat heading = AngleAxis(90.0f * step.heading, UP);
  const float along = distance - step.distance;
  const float height = map.At(step.cell) == Ground::Bridge ? TownMap::BridgeHeight(along) : 0;
  return {.pose = {route.Middle(step.cell) + heading * Vec3(0, height, along), heading},
          .halfWidth = HALF_WIDTH,
          .isRoad = map.At(step.cell) != Ground::Gap};
}

}  // namespace

StreetRoute StreetRoute::Trace(const TownMap& map, const JsonEntry& rowList) {
  StreetRoute route{.steps = FollowArrows(map, rowList), .path = TrackPath()};
  // Needed before any sampling, since SampleAt gets its places from Middle. The start's middle
  // lands half a cell north of the origin, which matches its distance of CELL / 2.
  route.townPosition = FORWARD * (CELL / 2) - TownMap::Middle(route.steps.front().cell);
  std::vector<TrackSample> samples;
  for (float distance = 0; distance < route.steps.back().distance + CELL / 3; distance += TrackPath::STEP) {
    samples.push_back(SampleAt(route, map, distance));
  }
  route.path = TrackPath(std::move(samples));
  return route;
}

bool StreetRoute::Contains(Int2 cell) const { return std::ranges::find(steps, cell, &Step::cell) != steps.end(); }

float StreetRoute::RoomAhead(float distance) const {
  for (const Step& step : steps) {
    if (!step.IsCorner() || step.distance + CORNER_LENGTH / 2 < distance) continue;
    // With a corner at 200 the bend runs from 182.7 to 217.3: at 150 there are 32.7 metres left,
    // and at 190 none.
    return std::max(step.distance - CORNER_LENGTH / 2 - distance, 0.0f);
  }
  return path.Length() - distance;
}

}  // namespace sky

/*
 * Works out the plan of an arena from the end of its track, in a level space with the lip above
 * the origin. The constructor must fix that space first, since the places of the run-in are
 * converted into it and the walls are then drawn around them and the field. The other methods
 * measure against the result.
 */
#include "content/jump/JumpArena.h"

#include <algorithm>

#include "content/levels/LevelParts.h"

namespace sky {
namespace {

// Metres.
constexpr struct {
  float firstHalfWidth = 30;
  float spread = 0.085f;  // of the field's half width, for each metre
  float standRoom = 52;   // beside the field
  float roadRoom = 30;    // from the road's middle
  float wallMargin = 130;
  float wallStep = 100;  // the walls stand on the lines of a grid this wide
  float leastClearance = 8;
} ARENA;

}  // namespace

JumpArena::JumpArena(const JsonEntry& entry, const TrackPath& path)
    : theme(entry.Get<ArenaTheme>("theme")), lipHeight(ReadWithin(entry, "lipHeight", 20, 85)) {
  const TrackSample& lip = path.Samples().back();
  pose = {lip.pose.position - UP * lipHeight, lip.Heading()};
  if (path.LowestHeight() < pose.position.y + ARENA.leastClearance)
    entry["lipHeight"].Fail("the road meets the ground");

  const auto addPlace = [this](Vec3 point) {
    const Vec3 local = glm::conjugate(pose.rotation) * (point - pose.position);
    runIn.emplace_back(local.x, local.z);
  };
  addPlace(-FORWARD * START_AREA_LENGTH / 2.0f);
  for (float distance = 0; distance < path.Length(); distance += ARENA.roadRoom)
    addPlace(path.PoseAt(distance).position);

  // At its far end the field is 30 + 0.085 * 850 = 102.25 m wide to either side. With the margin
  // that makes 232.25, which is rounded outwards to 300.
  Vec2 low(-FieldHalfWidth(FIELD_LENGTH), 0), high = -low;
  for (const Vec2& place : runIn) low = glm::min(low, place), high = glm::max(high, place);
  low = glm::floor((low - ARENA.wallMargin) / ARENA.wallStep) * ARENA.wallStep;
  high = glm::ceil((high + ARENA.wallMargin) / ARENA.wallStep) * ARENA.wallStep;
  walls = {low, Vec2(high.x, std::max(high.y, LENGTH)) - low};
}

float JumpArena::FieldHalfWidth(float radius) { return ARENA.firstHalfWidth + ARENA.spread * radius; }

float JumpArena::RadiusOf(float jumpLength) const {
  // The lip, the origin and the landing form a right triangle: a jump of 130 m from a height of 50
  // m comes down at 120 m. Lengths below the lip's height give 0 instead of a NaN.
  return std::sqrt(std::max(jumpLength * jumpLength - lipHeight * lipHeight, 0.0f));
}

Vec3 JumpArena::FieldPoint(float jumpLength, float across) const {
  const float radius = RadiusOf(jumpLength);
  const float x = across * FieldHalfWidth(radius);
  // Keeps the point at `radius` from the origin, so equal jumps end on an arc and not on a
  // straight line.
  return {x, 0, std::sqrt(std::max(radius * radius - x * x, 0.0f))};
}

bool JumpArena::HasRoomFor(Vec2 place, float radius) const {
  const float room = radius + ARENA.standRoom;
  if (place.y > -room && place.y < FIELD_LENGTH + room && std::abs(place.x) < FieldHalfWidth(place.y) + room) {
    return false;
  }
  return std::ranges::none_of(runIn, [=](Vec2 road) { return glm::distance(road, place) < radius + ARENA.roadRoom; });
}

float JumpArena::Inset(Vec2 place) const {
  // Beyond a corner this gives the larger overshoot: 30 m and 40 m outside yield -40, not -50.
  const Vec2 inset = glm::min(place - walls.position, walls.Max() - place);
  return std::min(inset.x, inset.y);
}

}  // namespace sky

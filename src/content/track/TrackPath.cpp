/*
 * Lays a track as samples at even steps, each piece going on from the last sample, and answers
 * questions about places along it. `heading` and `pitch` hold the attitude at the end of the last
 * piece, and most pieces go through `Lay`, which asks for a rotation at each share of the way. A
 * piece therefore updates them only once its samples are laid. There is always at least the first
 * sample, and the index of a sample times `STEP` is its distance.
 */
#include "content/track/TrackPath.h"

#include <algorithm>

#include "platform/physics/Physics.h"

namespace sky {
namespace {

// The metres over which a change is spread.
constexpr float TURN_EASING = 90;
constexpr float WIDTH_EASING = 120;
constexpr float RAIL_EASING = 8;
constexpr float LOOP_EASING_SHARE = 0.2f;

// Signs are flipped so that a positive pitch climbs and a positive bank leans to the right.
Quat Attitude(float heading, float pitch, float bank = 0) { return FromEuler({-pitch, heading, -bank}); }

/// Rises from 0 to 1 over the first `easing` of the way from 0 to 1, and falls again over the last.
float Plateau(float t, float easing) { return glm::smoothstep(0.0f, easing, std::min(t, 1 - t)); }

/// The share of the area under `Plateau` that lies before `t`.
float PlateauArea(float t, float easing) {
  // The plateau is symmetric, so the second half follows from the first. This needs an easing
  // above 0 and at most 0.5.
  if (t > 0.5f) return 1 - PlateauArea(1 - t, easing);
  const float rise = std::min(t / easing, 1.0f);
  // The integral of the smoothstep rise, plus the flat part, over the whole area, 1 - easing. With
  // an easing of 0.2, t = 0.2 gives 0.1 / 0.8 = 0.125.
  return (easing * rise * rise * rise * (1 - rise / 2) + std::max(t - easing, 0.0f)) / (1 - easing);
}

// Rounds to pairs of steps, at least one pair: 25 m becomes 12 steps, or 24 m.
int StepsFor(float length) { return 2 * std::max(1, static_cast<int>(std::lround(length / (2 * TrackPath::STEP)))); }

}  // namespace

Quat TrackSample::Heading() const { return LookRotation(ProjectOnPlane(Forward(), UP)); }

TrackPath::TrackPath(float startWidth) : width(startWidth) {
  samples.push_back({.halfWidth = width / 2, .railHeight = railHeight});
}

void TrackPath::Lay(float length, const std::function<Quat(float)>& rotationAt) {
  const int steps = StepsFor(length);
  const float firstHalfWidth = samples.back().halfWidth;
  // A piece shorter than `WIDTH_EASING` spreads the change over its whole length.
  const float widthEasing = std::min(WIDTH_EASING / length, 1.0f);
  // Going from no rail to 1.5 takes 0.375 a sample, so four samples or 8 m. A change that is not
  // done by the end of a piece goes on in the next.
  const float railStep = std::max(railHeight, samples.back().railHeight) * STEP / RAIL_EASING;
  for (int step = 1; step <= steps; ++step) {
    const float t = static_cast<float>(step) / steps;
    TrackSample next = samples.back();
    // Each step heads the way the road points half way through it, which keeps curves true where
    // either end's direction would drift.
    next.pose = {next.pose.position + rotationAt(t - 0.5f / steps) * FORWARD * STEP, rotationAt(t)};
    next.halfWidth = Lerp(firstHalfWidth, width / 2, glm::smoothstep(0.0f, widthEasing, t));
    next.railHeight = MoveTowards(next.railHeight, railHeight, railStep);
    // The copy may carry the curvature of a turn before; `Turn` fills in its own afterwards.
    next.turn = 0;
    samples.push_back(next);
  }
}

void TrackPath::Straight(float length) {
  Lay(length, [this](float) { return Attitude(heading, pitch); });
}

void TrackPath::Turn(float degrees, float radius, float bank) {
  const float arc = glm::radians(std::abs(degrees)) * radius;
  // Easing lowers the average curvature, so the piece is made longer to reach the full angle
  // without curving tighter than `radius`. For 90 degrees at 100 m the arc is 157 m, the length
  // 247 m and the easing 0.36, which can never exceed 0.5.
  const float length = arc + std::min(arc, TURN_EASING);
  const float easing = 1 - arc / length;
  const float side = glm::sign(degrees);
  const size_t first = samples.size() - 1;
  Lay(length, [&](float t) {
    return Attitude(heading + degrees * PlateauArea(t, easing), pitch, side * bank * Plateau(t, easing));
  });
  const auto steps = static_cast<float>(samples.size() - 1 - first);
  for (size_t i = first; i < samples.size(); ++i)
    samples[i].turn = side / radius * Plateau((i - first) / steps, easing);
  heading += degrees;
}

void TrackPath::Slope(float degrees, float radius) {
  // The length follows from the change of slope: 0 to 20 degrees at 60 m is 20.9 m, laid as 20.
  Lay(glm::radians(std::abs(degrees - pitch)) * radius,
      [&](float t) { return Attitude(heading, Lerp(pitch, degrees, t)); });
  pitch = degrees;
}

void TrackPath::Loop(float radius, float skew) {
  const Vec3 axis(-std::cos(glm::radians(skew)), 0, -std::sin(glm::radians(skew)));
  // Longer than a plain circle, as the curve eases in and out: for 25 m it is 157 / 0.8 = 196 m.
  Lay(2 * PI * radius / (1 - LOOP_EASING_SHARE),
      [&](float t) { return Attitude(heading, pitch) * AngleAxis(360 * PlateauArea(t, LOOP_EASING_SHARE), axis); });
  // Clears what rounding leaves after the full turn, so the road goes on exactly as it came in.
  samples.back().pose.rotation = Attitude(heading, pitch);
}

void TrackPath::Gap(float length, float drop, float slope) {
  const float lip = Length();
  const Vec3 from = samples.back().pose.position;
  const Vec3 across = Attitude(heading, 0) * FORWARD * length - UP * drop;
  const int steps = StepsFor(length);
  pitch = slope;
  for (int step = 1; step <= steps; ++step) {
    // Marks the sample before each new one, so the lip starts the hole and the landing is road
    // again.
    samples.back().isRoad = false;
    // Samples share out the straight line from lip to landing, so track distance here is not quite
    // metres: a gap of 30 m counts as 32.
    samples.push_back({.pose = {from + across * (static_cast<float>(step) / steps), Attitude(heading, pitch)},
                       .halfWidth = width / 2,
                       .railHeight = railHeight});
  }
  gaps.push_back({lip, Length()});
}

TrackSample TrackPath::At(float distance) const {
  const float place = std::clamp(distance, 0.0f, Length()) / STEP;
  const auto index = static_cast<size_t>(place);
  // Rail height, turn and `isRoad` come from the sample behind, not blended.
  TrackSample sample = samples[index];
  const TrackSample& next = samples[std::min(index + 1, samples.size() - 1)];
  const float t = place - static_cast<float>(index);
  sample.pose = {Lerp(sample.pose.position, next.pose.position, t),
                 glm::slerp(sample.pose.rotation, next.pose.rotation, t)};
  sample.halfWidth = Lerp(sample.halfWidth, next.halfWidth, t);
  return sample;
}

Pose TrackPath::PoseAt(float distance, float x) const {
  const TrackSample sample = At(distance);
  return {sample.Point(x), sample.pose.rotation};
}

float TrackPath::LowestHeight() const {
  // Counts the samples over gaps too.
  return std::ranges::min(samples, {}, [](const TrackSample& sample) { return sample.pose.position.y; })
      .pose.position.y;
}

Vec3 TrackPath::FlightPoint(float distance, float speed, float seconds) const {
  const TrackSample lip = At(distance);
  // A plain parabola without drag: at 180 km/h, or 50 m/s, the car is 100 m along the lip's
  // direction after 2 seconds, less its fall.
  return lip.pose.position + lip.Forward() * (speed / KMH_PER_MPS * seconds) -
         UP * (Physics::GRAVITY * seconds * seconds / 2);
}

}  // namespace sky

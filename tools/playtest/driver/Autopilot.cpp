/*
 * Drives a car along a route of waypoints by choosing key presses, with the reaction time, sight
 * and finger speed of a chosen skill. Each frame it finds its place on the route, picks a lane and
 * a target speed, and works out the steering. That decision waits in a queue until the reaction
 * time is over and is then limited to what a hand could press. Because decisions act late, the
 * steering is planned from where the car will be by then. Timers advance by the frame's time, so
 * `Decide` is meant to run once a frame.
 */
#include "playtest/driver/Autopilot.h"

#include <algorithm>
#include <limits>

#include "platform/core/Input.h"
#include "platform/physics/Physics.h"

namespace sky {
namespace {

// Metres and seconds.

struct Manner {
  float reaction;
  float shortestPress;       // of a steering key, as it decides
  float lookAhead;           // seconds of road to the point that it aims at
  float lockUsed;            // the share of full lock that it plans a curve for
  float reactionJitter = 0;  // that it may add to `reaction`, drawn afresh at each change of mind
  float shortestHold = 0;    // of any key, as the hand presses it
  float shortestRelease = 0;
  float sight = std::numeric_limits<float>::infinity();  // seconds of road that it knows of
};

// With no reaction time and no shortest press or hold, its decisions act in the frame in which
// they are made.
constexpr Manner EXPERT{0, 0, 0.45f, 0.8f};
constexpr Manner HANDICAPPED{0.25f, 0.1f, 0.5f, 0.65f};
constexpr Manner NOVICE{.reaction = 0.35f,
                        .shortestPress = 0.25f,
                        .lookAhead = 0.5f,
                        .lockUsed = 0.65f,
                        .reactionJitter = 0.05f,
                        .shortestHold = 0.25f,
                        .shortestRelease = 0.15f,
                        .sight = 1.5f};

// Distances are in metres, speeds in metres per second and `braking` in metres per second squared.
constexpr struct {
  float minLookAhead = 6;
  float minSight = 15;        // at a crawl
  float airLookAhead = 1.4f;  // seconds
  float loopCosine = 0.8f;    // it aims no further round a loop than this
  float steeringLag = 0.08f;  // seconds by which the nose follows the wheel
  float braking = 10;
  float topSpeed = 120;
  float crawl = 5;
  float overspeed = 1.5f;  // above the target, before it brakes
  float respawnJump = 15;  // in one frame
  float lostDistance = 30;

  float stuckSpeed = 1.5f;
  float stuckSeconds = 1.3f;
  float backingSeconds = 1.4f;
} DRIVING;

// Settings for spotting obstacles and choosing lanes. The range grows with speed: at 20 m/s it is
// 22 + 20 * 1.9 = 60 metres.
constexpr struct {
  float interval = 0.1f;
  float minRange = 22;
  float rangeSeconds = 1.9f;
  float legLength = 16;
  float cornerCurvature = 0.03f;
  float height = 0.7f;
  float halfWidth = 1.5f;  // of the car, with a margin
  float laneWidth = 1.25f;
  float edgeMargin = 2.2f;
  float followGap = 7;
  float swerveSpeed = 4;  // sideways
  float nudgeSpeed = 2.5f;
} LOOKOUT;

const Manner& MannerOf(Autopilot::Skill skill) {
  switch (skill) {
    case Autopilot::Skill::Expert:
      return EXPERT;
    case Autopilot::Skill::Handicapped:
      return HANDICAPPED;
    case Autopilot::Skill::Novice:
      return NOVICE;
  }
  return EXPERT;
}

// The keys, in the order of `KeysOf`.
enum { THROTTLE_KEY, BRAKE_KEY, LEFT_KEY, RIGHT_KEY, HANDBRAKE_KEY, NITRO_KEY, KEY_COUNT };

// The order of the array must match the enum above, as the result is indexed by it. A steer of 0
// means that neither steering key is down.
std::array<bool, KEY_COUNT> KeysOf(const CarInputs& inputs) {
  const bool isLeft = inputs.steer < 0;
  const bool isRight = inputs.steer > 0;
  return {inputs.throttle > 0, inputs.brake > 0, isLeft, isRight, inputs.handbrake > 0, inputs.boost > 0};
}

float SpeedOf(const CarController& car) { return car.Speed() / KMH_PER_MPS; }

/// The speed from which the car can brake to `endSpeed` within the distance.
float SpeedBefore(float endSpeed, float distance) {
  // From v² = u² + 2ad: to be at 10 m/s after 15 metres, the car may do sqrt(100 + 2 * 10 * 15) =
  // 20 m/s now. A negative distance counts as 0 and gives `endSpeed` itself.
  return std::sqrt(endSpeed * endSpeed + 2 * DRIVING.braking * std::max(distance, 0.0f));
}

}  // namespace

Autopilot::Autopilot(const WaypointsContainer& waypoints, Skill level, uint64_t seed)
    : route(waypoints), skill(level), random(seed), reaction(MannerOf(level).reaction) {
  // As if every key had last changed infinitely long ago, so that the first press is not held back
  // by the shortest release.
  keyChanges.fill(-std::numeric_limits<double>::infinity());
}

void Autopilot::PressKeys(const CarInputs& inputs) {
  const std::pair<Key, bool> keys[] = {{Key::Up, inputs.throttle > 0},     {Key::Down, inputs.brake > 0},
                                       {Key::Left, inputs.steer < 0},      {Key::Right, inputs.steer > 0},
                                       {Key::Space, inputs.handbrake > 0}, {Key::Shift, inputs.boost > 0}};
  for (const auto& [key, isDown] : keys) {
    // Posts an event only where the key's state differs, so holding a key over many frames does
    // not send it again.
    if (Input::IsKeyHeld(key) != isDown) Input::Post(KeyEvent{key, isDown});
  }
}

CarInputs Autopilot::Decide(const CarController& car) {
  // Speed limits depend on how tightly the car can turn, so a different car needs a new plan.
  if (plannedCar != &car) PlanSpeeds(car);
  // In a frame without time nothing is decided or queued, and the keys stay as they were.
  if (Time::Delta() == 0) return pressed;
  FindPlace(car);

  const CarInputs decided = Plan(car);
  pending.push_back({ActingTime(decided), decided});
  // Takes over everything that is due, the newest last. Until something is due, the earlier
  // decision stays in force.
  for (; !pending.empty() && pending.front().time <= Time::Now(); pending.pop_front()) acting = pending.front().inputs;
  return pressed = PressAsAHandCan(acting);
}

// Says when a decision takes effect. The jitter is drawn again only when the decision changes, so
// a steady one keeps its delay.
double Autopilot::ActingTime(const CarInputs& decided) {
  const Manner& manner = MannerOf(skill);
  if (manner.reactionJitter > 0 && decided != lastDecided) {
    reaction = manner.reaction + random.Range(0, manner.reactionJitter);
  }
  lastDecided = decided;
  // A quicker reaction to a later change of mind still comes after the earlier one.
  const double time = Time::Now() + reaction;
  // Keeps the queue sorted by time, which `Decide` relies on when it looks at the front alone. A
  // change at 10.00 with a delay of 0.40 acts at 10.40; one at 10.02 with 0.35 would act at 10.37
  // and is moved to 10.40.
  return pending.empty() ? time : std::max(time, pending.back().time);
}

// Moves the held keys towards the wanted ones as far as the shortest hold and release allow. A
// novice who presses left at 5.0 cannot let go before 5.25, whatever is wanted in between.
CarInputs Autopilot::PressAsAHandCan(const CarInputs& wanted) {
  const Manner& manner = MannerOf(skill);
  if (manner.shortestHold == 0 && manner.shortestRelease == 0) return wanted;
  const double now = Time::Now();
  const std::array<bool, KEY_COUNT> wants = KeysOf(wanted);
  std::array<bool, KEY_COUNT> held = KeysOf(pressed);
  // Releases first, so that the other steering key can go down in the same frame.
  for (const bool isDown : {true, false}) {
    for (int key = 0; key < KEY_COUNT; ++key) {
      if (held[key] != isDown || wants[key] == isDown) continue;
      if (now - keyChanges[key] < (isDown ? manner.shortestHold : manner.shortestRelease)) continue;
      // The sum minus one steering key gives the other: 2 + 3 - 2 = 3. Left and right are thus
      // never held together, and the new one waits until the old is released.
      if (!isDown && (key == LEFT_KEY || key == RIGHT_KEY) && held[LEFT_KEY + RIGHT_KEY - key]) continue;
      held[key] = !isDown;
      keyChanges[key] = now;
    }
  }
  const auto on = [&](int key) { return held[key] ? 1.0f : 0; };
  return {.throttle = on(THROTTLE_KEY),
          .brake = on(BRAKE_KEY),
          .steer = on(RIGHT_KEY) - on(LEFT_KEY),
          .handbrake = on(HANDBRAKE_KEY),
          .boost = on(NITRO_KEY)};
}

void Autopilot::FindPlace(const CarController& car) {
  const Vec3 position = car.GetTransform().Position();
  // The first call after planning counts as a jump too, as there is no last position yet.
  const bool hasJumped = !lastPosition || glm::distance(position, *lastPosition) > DRIVING.respawnJump;
  lastPosition = position;
  // Searches only from 15 metres behind to 30 ahead of the last place, so that another part of the
  // route passing close by is not mistaken for this one.
  if (!hasJumped) progress = route.Locate(position, progress - DRIVING.respawnJump, progress + DRIVING.lostDistance);

  // Not judged in the air, where a long jump may take the car far from the route.
  const bool isLost = car.IsGrounded() && glm::distance(position, route.At(progress).position) > DRIVING.lostDistance;
  if (hasJumped || isLost) progress = route.Locate(position, 0, route.Length());
  if (!hasJumped) return;
  // After a respawn, decisions made for the old place must not act at the new one, and the lane
  // and the stuck timers start afresh.
  pending.clear();
  lane = stuckSeconds = backingSeconds = secondsToNextLook = 0;
}

void Autopilot::PlanSpeeds(const CarController& car) {
  plannedCar = car;
  // Makes `FindPlace` search the whole route for the new car.
  lastPosition.reset();
  const std::vector<Route::Point>& points = route.Points();
  speedLimits.resize(points.size());
  pointLimits.resize(points.size());
  // Goes backwards, because a point's limit depends on the one after it: the car must be able to
  // brake in time for what follows. `speedLimits` carries that braking back along the route, while
  // `pointLimits` holds what each point allows by itself.
  for (size_t i = points.size(); i-- > 0;) {
    const float own = std::min(points[i].advisedSpeed, DRIVING.topSpeed);
    float limit = own;
    if (i + 1 < points.size()) {
      limit = std::min(limit, SpeedBefore(speedLimits[i + 1], points[i + 1].distance - points[i].distance));
    }
    speedLimits[i] = CornerSpeed(car, limit, points[i].curvature);
    pointLimits[i] = CornerSpeed(car, own, points[i].curvature);
  }
}

// Lowers the speed in steps of 0.5 until the planned share of the lock is enough for the curve. A
// curvature of 0.04 with 0.8 of the lock in use needs a car that can reach 0.05. It stops at
// crawling speed even if the curve is still too tight.
float Autopilot::CornerSpeed(const CarController& car, float limit, float curvature) const {
  const float lockNeeded = curvature / MannerOf(skill).lockUsed;
  while (limit > DRIVING.crawl && car.MaxCurvature(limit * KMH_PER_MPS) < lockNeeded) limit -= 0.5f;
  return limit;
}

float Autopilot::Sight(float speed) const {
  const float seconds = MannerOf(skill).sight;
  // For a novice, 20 m/s gives 30 metres, while 6 m/s would give 9 and is raised to 15.
  return std::isfinite(seconds) ? std::max(DRIVING.minSight, speed * seconds) : seconds;
}

float Autopilot::TargetSpeed(float speed) const {
  if (std::isfinite(MannerOf(skill).sight)) return SightedSpeed(speed);
  // The place where the car will be once a decision made now takes effect.
  const float place = progress + speed * MannerOf(skill).reaction;
  const size_t index = route.IndexAt(place);
  const float toNext = route.Points()[index + 1].distance - place;
  const bool isAdvised = std::isfinite(route.Points()[index].advisedSpeed);
  const float limit = SpeedBefore(speedLimits[index + 1], toNext);
  // Braking distance alone would allow more than the advice between two points: with limits of 12
  // and 10 that lie 15 metres apart it gives 20, and this holds it to 12.
  return isAdvised ? std::min(limit, std::max(speedLimits[index], speedLimits[index + 1])) : limit;
}

// Works from `pointLimits`, since `speedLimits` already reflects bends beyond the driver's sight.
// With no point in view the target is the top speed.
float Autopilot::SightedSpeed(float speed) const {
  const std::vector<Route::Point>& points = route.Points();
  const float place = progress + speed * MannerOf(skill).reaction;
  const float seen = progress + Sight(speed);
  float target = DRIVING.topSpeed;
  for (size_t i = route.IndexAt(place) + 1; i < points.size() && points[i].distance <= seen; ++i) {
    target = std::min(target, SpeedBefore(pointLimits[i], points[i].distance - place));
  }
  return target;
}

// Follows the route leg by leg at a sideways offset, and returns the nearest thing in the first
// leg that has one. Debris, characters and the car itself are ignored.
std::optional<Autopilot::Obstacle> Autopilot::LookAlong(const CarController& car, float offset, float range) const {
  const CastFilter filter{~Layer::Mask(Layer::DEBRIS, Layer::CHARACTER), &car.Body()};
  Route::Point from = route.At(progress);
  float legLength = 0;
  for (float travelled = 0; travelled < range && from.distance < route.Length(); travelled += legLength) {
    // A long chord across a street corner would find what is in the next lane.
    const bool isCorner =
        std::max(from.curvature, route.At(from.distance + LOOKOUT.legLength).curvature) > LOOKOUT.cornerCurvature;
    legLength = isCorner ? LOOKOUT.legLength / 2 : LOOKOUT.legLength;
    const Route::Point to = route.At(from.distance + legLength);
    std::optional<Obstacle> nearest;
    // Three rays, for the middle and both sides of the car, so that something narrower than the
    // car's path is less easily missed.
    for (const float side : {offset - LOOKOUT.halfWidth, offset, offset + LOOKOUT.halfWidth}) {
      const Vec3 start = from.position + from.Right() * side + from.up * LOOKOUT.height;
      const Vec3 leg = to.position + to.Right() * side + to.up * LOOKOUT.height - start;
      const auto hit = Physics::Raycast(start, Normalized(leg), glm::length(leg), filter);
      // The road itself, where it rises, and a rail that a curve's chord cuts, do not face the car.
      if (!hit || (!hit->body && glm::dot(hit->normal, Normalized(leg)) > -0.8f)) continue;
      if (nearest && nearest->distance < travelled + hit->distance) continue;
      // The speed is the part along the road, so oncoming traffic is negative and anything without
      // a body counts as standing still.
      nearest = {travelled + hit->distance, hit->body ? glm::dot(hit->body->Velocity(), from.forward) : 0,
                 hit->collider->GetObject().layer == Layer::PROP};
    }
    if (nearest) return nearest;
    from = to;
  }
  return std::nullopt;
}

void Autopilot::ChooseLane(const CarController& car) {
  secondsToNextLook -= Time::Delta();
  // Between looks the last lane and traffic speed stay in force, which saves casting rays in every
  // frame.
  if (secondsToNextLook > 0) return;
  secondsToNextLook = LOOKOUT.interval;
  trafficSpeed.reset();
  // In the air the lane is kept, but traffic no longer limits the speed.
  if (!car.IsGrounded()) return;

  const float speed = SpeedOf(car);
  const float range = std::min(LOOKOUT.minRange + speed * LOOKOUT.rangeSeconds, Sight(speed));
  const Route::Point here = route.At(progress);
  const float offset = glm::dot(car.GetTransform().Position() - here.position, here.Right());
  const float room = std::min(here.halfWidth, route.At(progress + range / 2).halfWidth) - LOOKOUT.edgeMargin;

  // Of the lanes that stay free the longest, the one nearest to where it was going, with a leaning to the middle.
  const auto scoreOf = [&](float candidate, float freeDistance) {
    return freeDistance - std::abs(candidate - lane) - 1.5f * std::abs(candidate);
  };
  float bestLane = 0;
  float bestScore = std::numeric_limits<float>::lowest();
  const int lanesASide = std::max(static_cast<int>(room / LOOKOUT.laneWidth), 0);
  for (int i = 0; i <= 2 * lanesASide; ++i) {
    // Starts in the middle and works outwards by turns: 0, -1.25, 1.25, -2.5, 2.5.
    const float candidate = LOOKOUT.laneWidth * static_cast<float>(i % 2 ? -(i + 1) / 2 : i / 2);
    // A lane without obstacles counts as free for twice the range, so that its score stands out
    // from blocked ones. The tests of `bestScore > range` below rely on this.
    const float clear = 2 * range;
    // Skips the rays when even a free lane could not beat the best so far.
    if (scoreOf(candidate, clear) <= bestScore) continue;
    const auto obstacle = LookAlong(car, candidate, range);
    if (const float score = scoreOf(candidate, obstacle ? obstacle->distance : clear); score > bestScore) {
      bestScore = score;
      bestLane = candidate;
    }
  }
  lane = bestLane;

  const bool isOnClearLane = bestScore > range && std::abs(offset - lane) < LOOKOUT.laneWidth / 2;
  // Looks along the car's present line too, as it may still have something ahead while it moves to
  // the chosen lane.
  const auto ahead = isOnClearLane ? std::nullopt : LookAlong(car, offset, range);
  if (!ahead || ahead->givesWay) return;
  const float gap = ahead->distance - LOOKOUT.followGap - speed * MannerOf(skill).reaction;
  const float swerveSeconds = std::abs(offset - lane) / LOOKOUT.swerveSpeed + MannerOf(skill).lookAhead;
  // Goes round without slowing if the gap outlasts the swerve. An expert at 20 m/s with 2.5 metres
  // to move needs 2.5 / 4 + 0.45 = 1.075 seconds; behind a car at 10 m/s that closes 10.75 metres,
  // so a gap of 23 is enough.
  if (bestScore > range && gap > (speed - ahead->speed) * swerveSeconds) return;
  // Otherwise it keeps to a speed from which it can slow to the obstacle's within the gap. With no
  // gap left behind a standing obstacle it still creeps at `nudgeSpeed`.
  trafficSpeed = std::max(std::max(ahead->speed, 0.0f) + SpeedBefore(0, gap), LOOKOUT.nudgeSpeed);
}

// Replays the decisions still waiting, one frame each, to learn how far the wheel will be turned
// when a new one acts. `lockSeconds` sums the share of lock over time, from which `WantedSteering`
// gets the turn made meanwhile.
Autopilot::Outlook Autopilot::LookAhead(const CarController& car) const {
  Outlook outlook{car.Steering()};
  for (const Decision& decision : pending) {
    outlook.steering = car.EaseSteering(outlook.steering, decision.inputs.steer, Time::Delta());
    outlook.lockSeconds += outlook.steering * Time::Delta();
  }
  outlook.lockSeconds += outlook.steering * DRIVING.steeringLag;
  return outlook;
}

// Returns the share of full lock that would lead the car in an arc to a point further along its
// lane. The result may exceed 1, which `Plan` reads as being far off the line.
float Autopilot::WantedSteering(const CarController& car, const Outlook& outlook) const {
  const Manner& manner = MannerOf(skill);
  const Transform& transform = car.GetTransform();
  const bool isFlying = !car.IsGrounded();
  const Vec3 up = isFlying ? UP : car.GroundNormal();
  const Vec3 velocity = ProjectOnPlane(car.Body().Velocity(), up);
  const float speed = glm::length(velocity);
  const float fullLock =
      isFlying ? CarController::AIR_STEERING / std::max(speed * speed, 1.0f) : car.MaxCurvature(car.Speed());

  const float turn = outlook.lockSeconds * speed * fullLock;
  const Vec3 heading = isFlying ? Normalized(velocity) : Normalized(ProjectOnPlane(transform.Forward(), up));
  // Half the turn gives the average direction of travel over the reaction time.
  const Vec3 position = transform.Position() + glm::angleAxis(turn / 2, up) * velocity * manner.reaction;
  const Vec3 forward = glm::angleAxis(turn, up) * heading;

  const float start = progress + speed * manner.reaction;
  float reach = DRIVING.minLookAhead + speed * (isFlying ? DRIVING.airLookAhead : manner.lookAhead);
  reach = std::min(reach, progress + Sight(speed) - start);
  // In a loop, brings the aim nearer until the road there is tilted by no more than about 37
  // degrees against the car's ground, or the reach is down to 12 metres.
  while (!isFlying && reach > 2 * DRIVING.minLookAhead &&
         glm::dot(route.At(start + reach).up, up) < DRIVING.loopCosine) {
    reach *= 0.8f;
  }
  const Route::Point aim = route.At(start + reach);
  Vec3 toAim = aim.position + aim.Right() * lane - position;
  if (isFlying) toAim.y = 0;

  const float sideways = glm::dot(toAim, glm::cross(up, forward));
  // The point lies behind, where the arc formula would ask for too little, so it asks for more
  // than full lock towards that side.
  if (!isFlying && glm::dot(toAim, forward) < 0) return sideways < 0 ? -3 : 3;
  // An arc through a point has the curvature 2 * sideways / distance². With 1 metre sideways, 10
  // metres away and a full lock of 0.05, that is 0.02 / 0.05 = 0.4 of the lock.
  return 2 * sideways / std::max(glm::dot(toAim, toAim), 1.0f) / fullLock;
}

float Autopilot::ChooseKey(const CarController& car, const Outlook& outlook, float wanted) {
  const float press = std::max(MannerOf(skill).shortestPress, Time::Delta());
  keySeconds += Time::Delta();
  // A key just chosen is kept for its shortest press, even if the wanted steering has changed.
  if (keySeconds < press) return steeringKey;

  const auto miss = [&](float key) { return std::abs(car.EaseSteering(outlook.steering, key, press) - wanted); };
  // Takes the key that brings the wheel closest to the wanted steering after one press. If 0.4 is
  // wanted and a press would end at 0.1 with no key or 0.5 with right, it takes right. On a tie,
  // no key wins, as it stands first.
  const float key = std::ranges::min({0.0f, -1.0f, 1.0f}, {}, miss);
  if (key != steeringKey) keySeconds = 0;
  return steeringKey = key;
}

CarInputs Autopilot::Plan(const CarController& car) {
  if (HasArrived()) return {.brake = 1, .handbrake = 1};
  const float speed = SpeedOf(car);
  // Must come before the steering and the target speed, which read the lane and the traffic speed
  // set here.
  ChooseLane(car);
  const Outlook outlook = LookAhead(car);
  const float steering = WantedSteering(car, outlook);

  // While backing out it steers the opposite way, so that the nose swings towards the route.
  if (backingSeconds > 0) {
    backingSeconds -= Time::Delta();
    return {.brake = 1, .steer = -glm::sign(steering)};
  }
  const bool isStuck = car.CanControl() && car.IsEngineRunning() && speed < DRIVING.stuckSpeed;
  // Any frame in which the car moves or cannot be driven starts the count again, so only an
  // unbroken 1.3 seconds leads to backing.
  stuckSeconds = isStuck ? stuckSeconds + Time::Delta() : 0;
  if (stuckSeconds > DRIVING.stuckSeconds) {
    stuckSeconds = 0;
    backingSeconds = DRIVING.backingSeconds;
  }

  float target = std::min(TargetSpeed(speed), trafficSpeed.value_or(DRIVING.topSpeed));
  // Far off its line, it slows until the lock is enough.
  const bool isRunningWide = std::abs(steering) > 2 && car.IsGrounded() && car.GroundNormal().y > DRIVING.loopCosine;
  // Halves the speed but not below a crawl. Inside loops, where the ground is tilted, this is left
  // out so that the car keeps its speed.
  if (isRunningWide) target = std::min(target, std::max(speed / 2, DRIVING.crawl));
  const bool accelerates = speed < target || car.ForwardSpeed() < 0;
  // Between target and target + 1.5 neither pedal is pressed: with a target of 20 it accelerates
  // below 20, rolls up to 21.5 and brakes above, which avoids switching pedals all the time.
  return {.throttle = accelerates ? 1.0f : 0,
          .brake = !accelerates && speed > target + DRIVING.overspeed ? 1.0f : 0,
          .steer = ChooseKey(car, outlook, steering),
          .boost = accelerates && car.IsGrounded() && route.At(progress).useNitro ? 1.0f : 0};
}

}  // namespace sky

/*
 * Keeps vehicles driving along fixed lanes around the player. A periodic review finds the player's
 * place on each lane, gives each vehicle a speed limit from what lies ahead of it, marks those to
 * be removed and may add one. Each physics step then moves the vehicles that are not wrecked
 * towards their limits; a wreck is left to the physics. A vehicle marked as leaving shrinks in its
 * own `Update` and destroys itself, and a later step drops it from the list.
 */
#include "platform/vehicle/Traffic.h"

#include <algorithm>
#include <limits>

#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace sky {
namespace {

// Metres and seconds.
constexpr struct {
  float reviewInterval = 0.1f;
  float acceleration = 4;
  float plannedBraking = 5;
  float hardestBraking = 14;
  float speedSpread = 0.2f;  // either way, as a share
  float lookAhead = 40;
  float laneHalfWidth = 2.4f;  // within which something is in the way
  float standingGap = 6.5f;    // from its nose to the middle of what it waits for
  float wheelbase = 4;

  float laneReach = 60;          // from the player, for a lane to be in use
  Vec2 arrivalAhead{70, 190};    // along the lane
  float oncomingHeadStart = 50;  // further ahead, since the two close faster
  float arrivalRoom = 28;        // to any other vehicle in its lane, and to the lane's end
  float keptBehind = 15;
  // More than the furthest arrival, 190 + 50 = 240, or a newcomer could be due to leave at once.
  float keptAhead = 300;
  float sightDistance = 140;
  float sightCosine = 0.35f;
  float hiddenPatience = 4;  // that a vehicle stands before it goes, out of sight
  float wreckPatience = 10;  // likewise for a wreck in full view
  float fadeSeconds = 0.4f;
} SETTINGS;

Pose PoseOn(const TrafficLane& lane, float distance) {
  return {lane.At(distance), LookRotation(lane.DirectionAt(distance))};
}

}  // namespace

TrafficLane::TrafficLane(std::vector<Vec3> lanePoints) : points(std::move(lanePoints)), distances{0} {
  for (size_t i = 1; i < points.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
  }
}

size_t TrafficLane::IndexAt(float distance) const {
  // Leaves the first and last points out of the search, so that the result always starts a
  // segment, even for a distance off either end. With points at 0, 10, 25 and 40, a distance of 12
  // gives 1, and 100 gives 2. The lane needs at least two points.
  return std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin() - 1;
}

Vec3 TrafficLane::At(float distance) const {
  const size_t i = IndexAt(distance);
  return Lerp(points[i], points[i + 1], InverseLerp(distances[i], distances[i + 1], distance));
}

Vec3 TrafficLane::DirectionAt(float distance) const {
  // The chord between two axles and not the segment's own direction, so that a vehicle swings
  // through a corner instead of snapping round at a point.
  return Normalized(At(distance + SETTINGS.wheelbase / 2) - At(distance - SETTINGS.wheelbase / 2));
}

// Finds the nearest lane point within the range, then adds how far the position lies past it along
// the lane: 3 m beyond the point at 20 gives 23. The result is clamped to the range, so a place
// outside it comes back as one of the ends, and callers must check how near that really is.
float TrafficLane::Locate(Vec3 position, float from, float to) const {
  size_t nearest = 0;
  float least = std::numeric_limits<float>::max();
  for (size_t i = IndexAt(from), last = IndexAt(to) + 1; i <= last; ++i) {
    const float squared = glm::dot(position - points[i], position - points[i]);
    if (squared >= least) continue;
    least = squared;
    nearest = i;
  }
  const float beyond = glm::dot(position - points[nearest], DirectionAt(distances[nearest]));
  return std::clamp(distances[nearest] + beyond, std::max(from, 0.0f), std::min(to, Length()));
}

void TrafficVehicle::Awake() {
  body = Require<Rigidbody>();
  Update();
}

void TrafficVehicle::OnCollisionEnter(const Collision& collision) {
  if (!collision.collider) return;
  const int layer = collision.collider->GetObject().layer;
  // Stays set once it is true, whatever the vehicle touches later.
  isWrecked |= layer == Layer::CAR || layer == Layer::TRAFFIC;
}

void TrafficVehicle::Update() {
  if (presence == 1 && !isLeaving) return;
  presence = MoveTowards(presence, isLeaving ? 0 : 1, Time::Delta() / SETTINGS.fadeSeconds);
  if (model) model->SetLocalScale(Vec3(std::max(presence, 0.01f)));
  if (isLeaving && presence == 0) Destroy(GetObject());
}

// By velocities, so that it has its true mass and momentum in the step in which it is hit.
void TrafficVehicle::Advance(const TrafficLane& line) {
  // Brakes harder than `AllowedSpeed` plans for, since the limit is refreshed only at each review
  // and can drop suddenly.
  const float rate = allowedSpeed > speed ? SETTINGS.acceleration : SETTINGS.hardestBraking;
  speed = MoveTowards(speed, allowedSpeed, rate * Time::FIXED_STEP);
  distance = std::min(distance + speed * Time::FIXED_STEP, line.Length());

  const Pose now = GetTransform().GetPose(), next = PoseOn(line, distance);
  const Quat turn = next.rotation * glm::conjugate(now.rotation);
  // Measured from where the body really is, so that an error left by the last step is made up in
  // this one.
  body->SetVelocity((next.position - now.position) / Time::FIXED_STEP);
  body->SetAngularVelocity(Vec3(turn.x, turn.y, turn.z) * (std::copysign(1.0f, turn.w) / Time::FIXED_STEP));
}

void Traffic::FixedUpdate() {
  if (!isStarted) return;
  // Must come first: the review and the loop below use each reference without checking it.
  std::erase_if(vehicles,
                [](const Ref<TrafficVehicle>& vehicle) { return !vehicle || !vehicle->IsActiveAndEnabled(); });
  if (player && (secondsToReview -= Time::FIXED_STEP) <= 0) {
    secondsToReview = SETTINGS.reviewInterval;
    Review();
  }
  for (const Ref<TrafficVehicle>& vehicle : vehicles) {
    if (!vehicle->isWrecked) vehicle->Advance(lanes[vehicle->lane]);
  }
}

void Traffic::Review() {
  // Rebuilt in the order of `lanes`, so that a vehicle's lane number indexes both. `IsDueToLeave`
  // and `TryToAddVehicle` read it, so it has to be filled before them.
  bearings.clear();
  const Vec3 position = player->Position();
  for (const TrafficLane& lane : lanes) {
    const float distance = lane.Locate(position, 0, lane.Length());
    bearings.push_back({distance, glm::dot(lane.DirectionAt(distance), player->Forward()) < 0 ? -1.0f : 1.0f,
                        glm::distance(lane.At(distance), position) < SETTINGS.laneReach});
  }

  for (const Ref<TrafficVehicle>& vehicle : vehicles) {
    vehicle->allowedSpeed = AllowedSpeed(*vehicle);
    const bool isIdle = vehicle->isWrecked || vehicle->speed < 1;
    vehicle->idleSeconds = isIdle ? vehicle->idleSeconds + SETTINGS.reviewInterval : 0;
    // Once leaving, a vehicle does not turn back, even if it comes into sight during the fade.
    // Until it is gone it still counts towards `vehicleCount` and still holds up those behind it.
    vehicle->isLeaving = vehicle->isLeaving || IsDueToLeave(*vehicle);
  }
  if (std::ssize(vehicles) < vehicleCount) TryToAddVehicle();
}

float Traffic::AllowedSpeed(const TrafficVehicle& vehicle) const {
  const TrafficLane& lane = lanes[vehicle.lane];
  // The lane's end counts as an obstacle, so a vehicle stops there and is removed as idle once out
  // of sight.
  float room = lane.Length() - vehicle.distance;
  const auto waitFor = [&](Vec3 place) {
    const float along = lane.Locate(place, vehicle.distance, vehicle.distance + SETTINGS.lookAhead);
    // A place behind is clamped to the vehicle's own distance, and one past the look-ahead to the
    // far end, where it is too far from the lane point to count.
    if (along <= vehicle.distance || glm::distance(lane.At(along), place) > SETTINGS.laneHalfWidth) return;
    room = std::min(room, along - vehicle.distance - vehicle.length / 2 - SETTINGS.standingGap);
  };
  waitFor(player->Position());
  for (const Ref<TrafficVehicle>& other : vehicles) {
    if (other.Get() == &vehicle) continue;
    // Moving traffic in other lanes is ignored, but a wreck may have slid across from any of them.
    if (other->isWrecked || other->lane == vehicle.lane) waitFor(other->GetTransform().Position());
  }
  // The speed from which planned braking stops within the room. At 100 m along, 4 m long, with
  // something at 130, the room is 30 - 2 - 6.5 = 21.5 m, which allows about 14.7 m/s.
  return std::min(vehicle.cruiseSpeed, std::sqrt(2 * SETTINGS.plannedBraking * std::max(room, 0.0f)));
}

bool Traffic::IsDueToLeave(const TrafficVehicle& vehicle) const {
  if (vehicle.isWrecked && vehicle.idleSeconds > SETTINGS.wreckPatience) return true;
  const Bearing& bearing = bearings[vehicle.lane];
  // Positive in front of the player on either kind of lane: with the player at 180 on an oncoming
  // lane, a vehicle at 100 is 80 ahead.
  const float ahead = (vehicle.distance - bearing.distance) * bearing.way;
  const bool isOfNoUse = !bearing.isNear || ahead < -SETTINGS.keptBehind || ahead > SETTINGS.keptAhead ||
                         vehicle.idleSeconds > SETTINGS.hiddenPatience;
  return isOfNoUse && !IsInSight(vehicle.GetTransform().Position());
}

void Traffic::TryToAddVehicle() {
  if (lanes.empty() || vehicleTemplates.empty()) return;
  Random& random = Random::Game();
  const size_t index = random.Index(lanes.size());
  const TrafficLane& lane = lanes[index];
  const Bearing& bearing = bearings[index];
  const float ahead = random.Range(SETTINGS.arrivalAhead.x, SETTINGS.arrivalAhead.y);
  // An oncoming vehicle starts further along the lane's reverse: with the player at 400 and 100
  // drawn, it starts at 250 and drives up towards the player.
  const float distance = bearing.distance + (bearing.way > 0 ? ahead : -ahead - SETTINGS.oncomingHeadStart);
  if (!bearing.isNear || distance < 0 || distance > lane.Length() - SETTINGS.arrivalRoom) return;

  const Pose pose = PoseOn(lane, distance);
  const auto isInTheWay = [&](const Ref<TrafficVehicle>& other) {
    return (other->isWrecked || other->lane == index) &&
           glm::distance(other->GetTransform().Position(), pose.position) < SETTINGS.arrivalRoom;
  };
  // A failed try is simply dropped; the next review draws another lane and distance.
  if (std::ranges::any_of(vehicles, isInTheWay) || IsInSight(pose.position)) return;

  Instantiate(random.Pick(vehicleTemplates), &GetObject(), [&](GameObject& object) {
    object.GetTransform().SetPose(pose);
    auto& vehicle = object.Require<TrafficVehicle>();
    vehicle.lane = index;
    vehicle.distance = distance;
    // A `speed` of 60 km/h gives between 13.3 and 20 m/s.
    vehicle.cruiseSpeed = speed / KMH_PER_MPS * (1 + random.Range(-SETTINGS.speedSpread, SETTINGS.speedSpread));
    vehicle.speed = vehicle.allowedSpeed = vehicle.cruiseSpeed;
    vehicles.push_back(vehicle);
  });
}

bool Traffic::IsInSight(Vec3 place) const {
  const Camera* camera = Camera::Main();
  const Transform& viewer = camera ? camera->GetTransform() : *player;
  const Vec3 eye = viewer.Position() + UP, offset = place + UP - eye;
  const float distance = glm::length(offset);
  // Anything this close counts as seen even behind the viewer, so nothing comes or goes right
  // beside it. It also keeps a zero distance out of the divisions below.
  if (distance < SETTINGS.keptBehind) return true;
  // The cosine allows about 70 degrees to either side of the view.
  if (distance > SETTINGS.sightDistance || glm::dot(offset / distance, viewer.Forward()) < SETTINGS.sightCosine) {
    return false;
  }
  return !Physics::Raycast(eye, offset / distance, distance, {Layer::Mask(Layer::DEFAULT)});
}

}  // namespace sky

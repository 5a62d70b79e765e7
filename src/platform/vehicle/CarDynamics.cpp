#include "platform/vehicle/CarDynamics.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Physics.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarDamage.h"

namespace sky {
namespace {

// Metres, seconds and radians throughout; a rate is per second.

constexpr struct {
  float gearing = 23;    // newtons at the road for each N·m
  float drag = 0.0002f;  // times the speed squared; the engine makes up for it below the top speed
  float rollingDrag = 0.25f;
  float reverseSpeed = 12;
  float reversePedal = 0.5f;
  float handbrake = 7;
  float handbrakeUnderPower = 2.5f;
  float standstill = 0.4f;  // below this speed the car holds itself, on a slope that pulls less than `hold`
  float hold = 4;
  float powerPerLostWheel = 0.06f;
  // The engine's pull falls off as this power of the share of the top speed; nitro's holds on nearer to its top, so
  // that a boost at full speed is felt within a second or two.
  float falloff = 3;
  float boostFalloff = 6;
} DRIVE;

constexpr struct {
  // Of the input. Quicker at speed, where full lock turns the car less, so that a tap on a key turns it about as far
  // at any speed.
  float slowRate = 4;
  float fastRate = 7;
  float fastSpeed = 60;
  float returnRate = 12;
  float yawResponse = 16;
  float grip = 12;  // the rate at which sideways speed dies
  float maxSideForce = 50;
  float speedKept = 0.9f;  // the share of the scrubbed-off energy that goes on forwards
  float lean = 0.4f;       // of the body, for each m/s²
  float maxLeanForce = 22;
  float wallTurn = 9;       // the rate at which the nose lines up with a rail
  float wallGlance = 0.7f;  // sine of the steepest angle that glances off
  float wallLeave = 0.26f;  // sine of the steepest angle at which a car leaving a rail is turned back along it
  float wallMemory = 0.12f;
  float wallKnock = 0.06f;     // the share of the speed that a grazing touch costs
  float wallKnockSine = 0.5f;  // of the angle from which the rail alone takes that much
  float wallDrag = 0.05f;      // the share of the speed lost each second of sliding along a rail
  float hug = 0.018f;          // times the speed squared, towards a road that falls away
  float hugReach = 0.4f;       // a road that drops further than this at once is a jump
} STEERING;

constexpr struct {
  float minSpeed = 6;
  float entryRate = 6;
  float heldExitRate = 0.55f;  // while throttle and steering keep it going
  float exitRate = 2.2f;
  float swingRate = 4.5f;  // of the tail, towards its angle
  float tightening = 1.35f;
  float minGrip = 1.1f;
} DRIFT;

constexpr struct {
  float levelRate = 5;
  float response = 12;
  float maxSpin = 4.5f;
  float pathPitch = 0.45f;  // the share of the flight path's slope that the nose follows
  float maxPitch = 0.35f;
  float bank = 0.2f;  // at full steering
  int predictionSteps = 8;
  int predictionLegs = 5;
  float legSeconds = 0.3f;
  float linedUpSeconds = 0.6f;  // before the landing
  int hopSteps = 30;            // a shorter flight is only a bump in the road
} AIR;

constexpr struct {
  float scrapeDrag = 12;
  float maxSpeed = 4;
  float waitSeconds = 0.6f;
  float hopSpeed = 5.5f;
  float shoveSpeed = 3;
  float restSpeed = 0.03f;
  float restSeconds = 0.3f;
} RECOVERY;

constexpr float STEP = Time::FIXED_STEP;
constexpr Vec3 GRAVITY{0, -Physics::GRAVITY, 0};

Vec3 ClampLength(Vec3 vector, float max) {
  const float length = glm::length(vector);
  return length > max ? vector * (max / length) : vector;
}

/// The spin that turns one rotation into the other in a second.
Vec3 TurnBetween(Quat from, Quat to) {
  Quat turn = to * glm::conjugate(from);
  if (turn.w < 0) turn = -turn;
  const Vec3 axis(turn.x, turn.y, turn.z);
  return Normalized(axis) * 2.0f * std::atan2(glm::length(axis), turn.w);
}

}  // namespace

void CarDynamics::Step() {
  Rigidbody& body = car.Body();
  steer = EaseSteering(steer, car.inputs.steer, STEP);
  if (body.IsSleeping()) {
    const Pedals pedals = ReadPedals(0);
    if (pedals.drive == 0 && pedals.reverse == 0) return;
  }

  body.SetCenterOfMass(car.centerOfMass->LocalPosition());
  CarMotion motion{car.GetTransform().GetPose(),
                   body.WorldCenterOfMass(),
                   body.Velocity() + GRAVITY * STEP,
                   body.AngularVelocity(),
                   body.Mass(),
                   body.InverseInertia()};
  footing = CarSuspension::Step(car, motion);
  if (footing.wheelsDown > 0) {
    if (airSteps > AIR.hopSteps) car.onLanded.Raise(footing.closingSpeed);
    airSteps = 0;
    Drive(motion);
  } else {
    Fly(motion);
  }
  HugRoad(motion);
  Recover(motion);

  body.SetVelocity(motion.velocity - GRAVITY * STEP);
  body.SetAngularVelocity(motion.spin);
  SleepIfAtRest(motion);
}

CarDynamics::Pedals CarDynamics::ReadPedals(float forwardSpeed) const {
  const CarInputs& inputs = car.inputs;
  const bool hasPower = car.CanControl() && car.IsEngineRunning();
  const float throttle = hasPower ? std::max(inputs.throttle, inputs.boost) : 0;
  if (inputs.brake > DRIVE.reversePedal) {
    const bool reverses = hasPower && throttle == 0 && inputs.handbrake == 0 && forwardSpeed < DRIVE.standstill;
    return reverses ? Pedals{.reverse = inputs.brake} : Pedals{.brake = inputs.brake};
  }
  if (forwardSpeed < -DRIVE.standstill) return {.brake = std::max(throttle, inputs.brake)};
  return {.drive = throttle, .brake = inputs.brake};
}

float CarDynamics::EaseSteering(float from, float input, float seconds) const {
  const float target = std::clamp(input, -1.0f, 1.0f);
  const bool isReturning = (target - from) * from < 0;
  const float haste = Clamp01(car.Speed() / KMH_PER_MPS / STEERING.fastSpeed);
  const float rate = isReturning ? STEERING.returnRate : Lerp(STEERING.slowRate, STEERING.fastRate, haste);
  return MoveTowards(from, target, rate * CarBehavior::Current().steeringSpeed * seconds);
}

float CarDynamics::Accelerate(float forwardSpeed, const Pedals& pedals) const {
  const CarHandling& handling = car.handling;
  const float health = 1 - DRIVE.powerPerLostWheel * static_cast<float>(car.Damage().numWheelDetached);
  const float pull = handling.maxTorque * DRIVE.gearing / handling.mass * health;
  const float ofTop = std::max(forwardSpeed, 0.0f) * KMH_PER_MPS / handling.maxSpeed;
  const float falloff = std::pow(ofTop, car.inputs.boost > 0 ? DRIVE.boostFalloff : DRIVE.falloff);
  const float power =
      pedals.drive * std::max(1 - falloff, 0.0f) - pedals.reverse * Clamp01(1 + forwardSpeed / DRIVE.reverseSpeed);
  const bool isPulling = power != 0;

  float resistance = pedals.brake * handling.braking +
                     car.inputs.handbrake * (isPulling ? DRIVE.handbrakeUnderPower : DRIVE.handbrake);
  if (!isPulling) {
    resistance += DRIVE.rollingDrag + DRIVE.drag * forwardSpeed * forwardSpeed;
    if (std::abs(forwardSpeed) < DRIVE.standstill) resistance += DRIVE.hold;
  }
  return MoveTowards(forwardSpeed + pull * power * STEP, 0, resistance * STEP);
}

void CarDynamics::UpdateSlide(float forwardSpeed) {
  const bool isFastEnough = forwardSpeed > DRIFT.minSpeed && car.CanControl();
  const float looseness = CarBehavior::Current().looseness * std::abs(steer);
  const float target = isFastEnough ? std::max(car.inputs.handbrake, looseness) : 0;
  const bool isHeld = isFastEnough && car.inputs.throttle > 0 && steer * slipAngle < 0;
  const float rate = target > slide ? DRIFT.entryRate : isHeld ? DRIFT.heldExitRate : DRIFT.exitRate;
  slide = MoveTowards(slide, target, rate * STEP);
}

float CarDynamics::TouchWalls(Vec3 heading) {
  const bool wasTouching = wallSeconds > 0;
  wallSeconds -= STEP;
  bool isTouching = false;
  for (const Collision& contact : car.Body().Contacts()) {
    if (!car.IsWall(contact)) continue;
    wallNormal = contact.normal;
    wallSeconds = STEERING.wallMemory;
    isTouching = true;
  }
  if (!isTouching) return 0;
  // A steep touch costs speed anyway, as the rail stops what crosses it.
  const float approach = std::max(-glm::dot(heading, wallNormal), 0.0f);
  const float knock = STEERING.wallKnock * std::max(1 - approach / STEERING.wallKnockSine, 0.0f);
  return (wasTouching ? 0 : knock) + STEERING.wallDrag * STEP;
}

float CarDynamics::TurnAlongWall(float yawRate, Vec3 heading) const {
  const float approach = -glm::dot(heading, wallNormal);
  // A car that leaves the rail steeply, or backs away from it, is let go.
  if (wallSeconds <= 0 || approach > STEERING.wallGlance || approach < -STEERING.wallLeave) return yawRate;

  // The nose settles along the rail from either side, so that a car that meets it goes on beside it and not back
  // across the road; steering away from it still turns away.
  const float away = glm::sign(glm::dot(glm::cross(heading, wallNormal), footing.normal));
  const float lineUp = approach * STEERING.wallTurn;
  if (away == 0) return yawRate;
  return away * (approach > 0 ? std::max(yawRate * away, lineUp) : yawRate * away > 0 ? yawRate * away : lineUp);
}

void CarDynamics::Drive(CarMotion& motion) {
  const Vec3 up = footing.normal;
  const Vec3 forward = Normalized(ProjectOnPlane(motion.Forward(), up));
  const Vec3 right = glm::cross(up, forward);
  const Vec3 travel = motion.velocity - footing.groundVelocity;
  const float traction = std::min(static_cast<float>(footing.wheelsDown) / 2, 1.0f);
  const float forwardSpeed = glm::dot(travel, forward);
  // The tyres bear the whole of a bank's sideways pull.
  const float sideSpeed = glm::dot(travel - GRAVITY * STEP, right);
  const float speed = std::hypot(forwardSpeed, sideSpeed);
  slipAngle = speed > DRIFT.minSpeed / 2 ? std::atan2(sideSpeed, std::abs(forwardSpeed)) : 0;
  UpdateSlide(forwardSpeed);

  const float fullLockRate = car.MaxCurvature(speed * KMH_PER_MPS) * speed;
  const float driftAngle = glm::radians(car.handling.driftAngle);
  const float driftGrip = std::max(fullLockRate * DRIFT.tightening / std::sin(driftAngle), DRIFT.minGrip);
  const float grip = 1 / Lerp(1 / STEERING.grip, 1 / driftGrip, slide);

  const float gripYaw = steer * car.MaxCurvature(speed * KMH_PER_MPS) * forwardSpeed;
  const float driftYaw = -grip * std::sin(slipAngle) + DRIFT.swingRate * (slipAngle + steer * driftAngle * slide);
  const Vec3 heading = forwardSpeed < 0 ? -forward : forward;
  const float wallLoss = TouchWalls(heading);
  const float yawRate = TurnAlongWall(Lerp(gripYaw, driftYaw, Clamp01(slide * 2)), heading);
  motion.spin += up * (yawRate - glm::dot(motion.spin, up)) * (STEERING.yawResponse * traction * STEP);

  const float sideForce = std::clamp(std::abs(sideSpeed) * grip, DRIVE.hold, STEERING.maxSideForce);
  const float newSideSpeed = MoveTowards(sideSpeed, 0, sideForce * STEP);
  float keptSpeed = forwardSpeed * (1 - wallLoss);
  if (std::abs(forwardSpeed) > std::abs(sideSpeed)) {
    keptSpeed += STEERING.speedKept * (sideSpeed * sideSpeed - newSideSpeed * newSideSpeed) / (2 * forwardSpeed);
  }
  const Pedals pedals = ReadPedals(forwardSpeed);
  const Vec3 change =
      (forward * (Accelerate(keptSpeed, pedals) - forwardSpeed) + right * (newSideSpeed - glm::dot(travel, right))) *
      traction;
  motion.velocity += change;
  motion.spin += glm::cross(ClampLength(change, STEERING.maxLeanForce * STEP), up) * STEERING.lean;

  if (footing.wheelsDown < std::ssize(car.wheels)) {
    // Tipped by a kerb, a rail or a lip: back towards the road.
    const Vec3 tilt = glm::cross(motion.Up(), up) * AIR.levelRate - ProjectOnPlane(motion.spin, up);
    motion.spin += tilt * (AIR.response * STEP);
  }

  const float locking = std::max(car.inputs.handbrake, InverseLerp(DRIVE.reversePedal, 1, pedals.brake) * 0.6f);
  skid = std::max(InverseLerp(0.12f, 0.4f, std::abs(slipAngle)), locking) * InverseLerp(2, 8, speed);
}

void CarDynamics::HugRoad(CarMotion& motion) const {
  if (footing.wheelsNear < std::ssize(car.wheels) || footing.lift < -STEERING.hugReach || airSteps > AIR.hopSteps)
    return;
  const Vec3 travel = motion.velocity - footing.groundVelocity;
  const float pull = STEERING.hug * glm::dot(travel, travel) * InverseLerp(-0.01f, -0.1f, footing.lift);
  motion.velocity -= footing.normal * (pull * STEP);
}

std::optional<CarDynamics::Landing> CarDynamics::PredictLanding(const CarMotion& motion) const {
  const auto pathAt = [&](float t) { return motion.pose.position + motion.velocity * t + GRAVITY * (t * t / 2); };
  for (int leg = 0; leg < AIR.predictionLegs; ++leg) {
    const float start = static_cast<float>(leg) * AIR.legSeconds;
    const Vec3 chord = pathAt(start + AIR.legSeconds) - pathAt(start);
    const float length = glm::length(chord);
    const auto hit = Physics::Raycast(pathAt(start), Normalized(chord), length, {CarSuspension::GROUND, &car.Body()});
    if (!hit) continue;
    const bool isWall = hit->normal.y < 0.3f;
    return isWall ? std::nullopt : std::optional(Landing{hit->normal, start + AIR.legSeconds * hit->distance / length});
  }
  return std::nullopt;
}

void CarDynamics::Fly(CarMotion& motion) {
  slipAngle = skid = 0;
  slide = MoveTowards(slide, 0, DRIFT.exitRate * STEP);
  if (airSteps++ % AIR.predictionSteps == 0) landing = PredictLanding(motion);
  const bool isOnRoofOrSide = !car.Body().Contacts().empty() && motion.Up().y < 0.5f && footing.wheelsNear == 0;
  if (isOnRoofOrSide) return;

  const Vec3 level = ProjectOnPlane(motion.velocity, UP);
  const float levelSpeed = glm::length(level);
  const float authority = InverseLerp(DRIFT.minSpeed, 3 * DRIFT.minSpeed, levelSpeed);
  const Vec3 course = Normalized(level);
  const Vec3 right = glm::cross(UP, course);
  motion.velocity += right * (steer * authority * CarController::AIR_STEERING * STEP);

  const float pitch =
      std::clamp(std::atan2(motion.velocity.y, levelSpeed) * AIR.pathPitch, -AIR.maxPitch, AIR.maxPitch);
  Vec3 up = UP + (right * (steer * AIR.bank) - course * std::tan(pitch)) * authority;
  if (footing.wheelsNear > 0) {
    up = footing.normal;
  } else if (landing) {
    const float horizon = AIR.legSeconds * static_cast<float>(AIR.predictionLegs);
    up = Lerp(up, landing->normal, InverseLerp(horizon, AIR.linedUpSeconds, landing->seconds));
  }
  up = Normalized(up);

  // A car that is flying backwards is left to land that way round.
  const Vec3 nose = ProjectOnPlane(motion.Forward(), up);
  const Vec3 path = Normalized(ProjectOnPlane(footing.wheelsNear > 0 ? motion.velocity : level, up));
  const Vec3 forward = Lerp(nose, glm::dot(nose, path) < 0 ? -path : path, authority);
  const Quat attitude = LookRotation(glm::length(forward) > 0.01f ? forward : ProjectOnPlane(motion.Up(), up), up);
  const Vec3 spin = ClampLength(TurnBetween(motion.pose.rotation, attitude) * AIR.levelRate, AIR.maxSpin);
  motion.spin = Lerp(motion.spin, spin, AIR.response * STEP);
}

void CarDynamics::Recover(CarMotion& motion) {
  const std::vector<Collision>& contacts = car.Body().Contacts();
  const auto support = std::ranges::find_if(contacts, [](const Collision& contact) { return contact.normal.y > 0.5f; });
  if (footing.wheelsDown > 2) strandedSeconds = 0;
  if (footing.wheelsDown > 2 || support == contacts.end()) return;

  // The hull is slippery for the sake of rails, so its drag on the ground is added here.
  const bool isOverturned = glm::dot(motion.Up(), support->normal) < 0.7f;
  if (isOverturned) {
    motion.velocity -= ClampLength(ProjectOnPlane(motion.velocity, support->normal), RECOVERY.scrapeDrag * STEP);
    motion.spin *= 1 - 2 * STEP;
  }
  // An upright car that hangs on a rail is only shaken off when the driver tries to move.
  const Pedals pedals = ReadPedals(0);
  const float shove = isOverturned ? 0 : pedals.drive - pedals.reverse;
  const bool isStranded = (isOverturned || shove != 0) && glm::length(motion.velocity) < RECOVERY.maxSpeed;
  strandedSeconds = isStranded ? strandedSeconds + STEP : 0;
  if (strandedSeconds < RECOVERY.waitSeconds) return;

  strandedSeconds = 0;
  const Vec3 aside = Normalized(ProjectOnPlane(motion.centerOfMass - support->point, UP));
  motion.velocity += UP * RECOVERY.hopSpeed;
  motion.velocity += (motion.Forward() * shove + aside * std::abs(shove) / 2.0f) * RECOVERY.shoveSpeed;
}

void CarDynamics::SleepIfAtRest(const CarMotion& motion) {
  const Pedals pedals = ReadPedals(0);
  const bool isAtRest = footing.wheelsDown > 2 && !footing.isOnBody && pedals.drive == 0 && pedals.reverse == 0 &&
                        glm::length(motion.velocity) + glm::length(motion.spin) < RECOVERY.restSpeed;
  restSeconds = isAtRest ? restSeconds + STEP : 0;
  if (restSeconds > RECOVERY.restSeconds) car.Body().Sleep();
}

}  // namespace sky

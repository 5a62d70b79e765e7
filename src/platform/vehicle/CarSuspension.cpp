#include "platform/vehicle/CarSuspension.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/physics/Physics.h"
#include "platform/vehicle/CarController.h"

namespace sky {
namespace {

constexpr struct {
  float bumpTravel = 0.09f;  // metres above the place at rest
  float droopTravel = 0.2f;
  float dampingRatio = 0.8f;
  float rayStart = 0.45f;         // metres above the hub, so that a wheel that has sunk in still finds the road
  float rayReach = 1.1f;          // metres below the tyre: more than a step's fall
  float steepestGround = 0.4f;    // cosine against the car's up
  float steepestAtCrawl = 0.35f;  // cosine against the world's
  float crawlSpeed = 6;           // m/s
  float lostWheelDrop = 0.12f;    // metres that a corner sinks without its wheel
  float stopRecovery = 30;        // per second, of the depth past the stop
  float maxRecoverySpeed = 1.5f;
  int stopIterations = 6;
} SETTINGS;

constexpr size_t MAX_WHEELS = 4;

struct Foot {
  Vec3 point;
  Vec3 normal;
  Vec3 groundVelocity;
  float lift = 0;
  float springImpulse = 0;
  float stopImpulse = 0;

  float ClosingSpeed(const CarMotion& motion) const {
    return glm::dot(groundVelocity - motion.PointVelocity(point), normal);
  }
};

void SolveStops(std::span<Foot> feet, CarMotion& motion) {
  for (int i = 0; i < SETTINGS.stopIterations; ++i) {
    bool isAnyPressed = false;
    for (Foot& foot : feet) {
      const float room = (SETTINGS.bumpTravel - foot.lift) * glm::dot(foot.normal, motion.Up());
      const float allowedSpeed =
          room > 0 ? room / Time::FIXED_STEP : std::max(room * SETTINGS.stopRecovery, -SETTINGS.maxRecoverySpeed);
      const float excess = foot.ClosingSpeed(motion) - allowedSpeed;
      if (excess <= 0 && foot.stopImpulse == 0) continue;
      const float impulse = std::max(excess * motion.MassAt(foot.point, foot.normal), -foot.stopImpulse);
      foot.stopImpulse += impulse;
      motion.ApplyImpulse(foot.normal * impulse, foot.point);
      isAnyPressed = true;
    }
    if (!isAnyPressed) return;
  }
}

}  // namespace

CarFooting CarSuspension::Step(CarController& car, CarMotion& motion) {
  Rigidbody& body = car.Body();
  const Vec3 up = motion.Up();
  const float stiffness = 2 * PI * car.handling.springRate;  // radians a second
  const float wheelMass = motion.mass / static_cast<float>(car.wheels.size());

  // Otherwise a car that has come to stand on its nose would take the wall behind it for the road, and stay there.
  const bool canClimb = glm::length(motion.velocity) > SETTINGS.crawlSpeed;

  std::array<Foot, MAX_WHEELS> allFeet;
  CarFooting footing{.normal = {}};
  for (const Ref<CarWheel>& ref : car.wheels) {
    CarWheel& wheel = *ref;
    const Vec3 hub = motion.pose.position + motion.pose.rotation * wheel.GetTransform().LocalPosition();
    const float restDistance = SETTINGS.rayStart + wheel.radius - (wheel.IsAttached() ? 0 : SETTINGS.lostWheelDrop);
    const auto hit =
        Physics::Raycast(hub + up * SETTINGS.rayStart, -up, restDistance + SETTINGS.rayReach, {GROUND, &body});
    const bool isNear = hit && glm::dot(hit->normal, up) > SETTINGS.steepestGround &&
                        (canClimb || hit->normal.y > SETTINGS.steepestAtCrawl);
    const float lift = isNear ? restDistance - hit->distance : -SETTINGS.rayReach;

    wheel.isGrounded = lift > -SETTINGS.droopTravel;
    wheel.lift = std::clamp(lift, -SETTINGS.droopTravel / 2, SETTINGS.bumpTravel * 1.5f);
    if (!isNear) continue;

    Foot& foot = allFeet.at(footing.wheelsNear++);
    foot = {hit->point, hit->normal, hit->body ? hit->body->PointVelocity(hit->point) : Vec3(), lift};
    // The springs answer to how the car moved, not to the gravity that it has yet to feel.
    const float closingSpeed = foot.ClosingSpeed(motion) - Physics::GRAVITY * Time::FIXED_STEP * foot.normal.y;
    footing.normal += foot.normal;
    footing.groundVelocity += foot.groundVelocity;
    footing.lift += lift;
    footing.closingSpeed = std::max(footing.closingSpeed, closingSpeed);
    if (!wheel.isGrounded) continue;

    ++footing.wheelsDown;
    footing.isOnBody |= hit->body && !hit->body->IsSleeping();
    wheel.contactPoint = hit->point;
    wheel.contactNormal = hit->normal;
    body.ReportTouch(*car.hull, *hit);
    const float push = Physics::GRAVITY + stiffness * (stiffness * std::min(lift, SETTINGS.bumpTravel) +
                                                       2 * SETTINGS.dampingRatio * closingSpeed);
    foot.springImpulse = std::max(push, 0.0f) * wheelMass * Time::FIXED_STEP;
  }
  if (footing.wheelsNear == 0) return {};

  const std::span feet(allFeet.data(), footing.wheelsNear);
  for (const Foot& foot : feet) motion.ApplyImpulse(foot.normal * foot.springImpulse, foot.point);
  SolveStops(feet, motion);

  footing.normal = Normalized(footing.normal);
  footing.groundVelocity /= static_cast<float>(feet.size());
  footing.lift /= static_cast<float>(feet.size());
  return footing;
}

}  // namespace sky

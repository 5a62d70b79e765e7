#pragma once

#include <optional>

#include "platform/vehicle/CarSuspension.h"

namespace sky {

/// How a car moves. It works on the body's velocities and not on tyre forces: steering asks for a rate of turn and
/// grip swings the path round after the nose, so the car cannot spin or roll over by its own doing.
class CarDynamics {
 public:
  explicit CarDynamics(CarController& owner) : car(owner) {}

  void Step();

  const CarFooting& Footing() const { return footing; }
  /// The steering input, eased.
  float Steer() const { return steer; }
  float EaseSteering(float from, float input, float seconds) const;
  float SlipAngle() const { return slipAngle; }
  float Skid() const { return skid; }

 private:
  /// The pedals as the wheels feel them, each 0 to 1.
  struct Pedals {
    float drive = 0;
    float reverse = 0;
    float brake = 0;
  };
  struct Landing {
    Vec3 normal;
    float seconds;
  };

  Pedals ReadPedals(float forwardSpeed) const;

  void Drive(CarMotion& motion);
  float Accelerate(float forwardSpeed, const Pedals& pedals) const;
  void UpdateSlide(float forwardSpeed);
  /// Notes the rails touched, and returns the share of the speed that the touch costs in this step.
  float TouchWalls(Vec3 heading);
  float TurnAlongWall(float yawRate, Vec3 heading) const;
  void HugRoad(CarMotion& motion) const;

  void Fly(CarMotion& motion);
  std::optional<Landing> PredictLanding(const CarMotion& motion) const;
  void Recover(CarMotion& motion);
  void SleepIfAtRest(const CarMotion& motion);

  CarController& car;
  CarFooting footing;
  float steer = 0;
  float slide = 0;  // 0 grips, 1 drifts
  float slipAngle = 0;
  float skid = 0;

  Vec3 wallNormal;
  float wallSeconds = 0;  // left for which the last wall touched still guides the car
  std::optional<Landing> landing;
  int airSteps = 0;
  float strandedSeconds = 0;
  float restSeconds = 0;
};

}  // namespace sky

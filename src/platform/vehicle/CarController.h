#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/vehicle/CarHandling.h"
#include "platform/vehicle/CarWheel.h"

namespace sky {

class CarDamage;
class CarDynamics;
class Rigidbody;
struct Collision;

/// Each 0 to 1, but for `steer`.
struct CarInputs {
  float throttle = 0;
  float brake = 0;  ///< above a half, it reverses a car that has stopped
  float steer = 0;  ///< -1 is left, 1 is right
  float handbrake = 0;
  float boost = 0;  ///< opens the throttle too

  bool operator==(const CarInputs&) const = default;
};

/// An arcade car on its object's `Rigidbody`. The object's origin is on the ground, midway between the wheels.
/// With a kinematic body it only stands there, as in a showroom.
class CarController : public Component {
 public:
  static constexpr float FULL_NITRO = 100;
  /// m/s² sideways that full steering gives in the air.
  static constexpr float AIR_STEERING = 5;

  CarController();
  ~CarController() override;

  /// `maxSpeed` and `maxTorque` may be changed at any time.
  CarHandling handling;
  /// What the car obeys. The player's car takes them from `PlayerVehicle::Inputs` each frame, with no boost while
  /// the tank is empty; what a `LateUpdate` writes holds for the next frame's steps, unless the player's change.
  CarInputs inputs;
  /// Front left, front right, rear left, rear right.
  std::vector<Ref<CarWheel>> wheels;
  /// A direct child; the body's centre of mass follows its local position.
  Ref<Transform> centerOfMass;
  /// The solid collider that stands for the car in its wheels' contacts.
  Ref<Collider> hull;
  float roofHeight = 1.4f;  ///< metres; the camera looks over it

  /// With the speed at which it met the ground, in m/s.
  Event<float> onLanded;
  Event<> onTeleported;

  Rigidbody& Body() const;
  CarDamage& Damage() const;

  /// A car starts without control, and a car without control brakes to a stop.
  bool CanControl() const { return canControl; }
  void SetCanControl(bool value);
  /// No throttle, full brake, no steering, handbrake.
  void Stop();

  bool IsEngineRunning() const { return isEngineRunning; }
  /// The engine runs once the starter has turned for a moment.
  void StartEngine();
  /// At once.
  void SetEngineRunning(bool running);

  /// 0 to `FULL_NITRO`. Boosting drains it and nothing but `SetNitro` fills it.
  float Nitro() const { return nitro; }
  void SetNitro(float amount) { nitro = glm::clamp(amount, 0.0f, FULL_NITRO); }

  /// km/h, in whatever direction; never negative.
  float Speed() const;
  /// km/h along the nose; negative in reverse.
  float ForwardSpeed() const;
  /// Whether any wheel is on the ground.
  bool IsGrounded() const;
  /// The road's normal under the wheels; up when there is none near.
  Vec3 GroundNormal() const;
  /// Whether a contact of its body is with a rail or a wall: fixed, and standing up from the road.
  bool IsWall(const Collision& contact) const;
  bool IsDrifting() const;
  /// Radians from the nose to the direction of travel, positive to the right; 0 in the air and at a crawl.
  float DriftAngle() const;
  /// How hard the tyres scrub, 0 to 1.
  float Skid() const;
  /// How far the wheel is turned, -1 to 1. It follows the input at a pace that depends on the speed.
  float Steering() const;
  /// Where the wheel gets to from `from` when the input is held for that long.
  float EaseSteering(float from, float input, float seconds) const;
  /// The curvature of the path at full lock and this speed (km/h), in 1/m.
  float MaxCurvature(float speed) const;

  /// Puts the car there at rest, lifted clear of the road if it would be in it.
  void Teleport(const Pose& pose);
  /// See `CarWheel::SetModel`.
  void SetWheelModels(const Template& model);

 private:
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

  bool ObeysPlayer() const;
  void ReadInputs();
  void PoseWheels();

  std::unique_ptr<CarDynamics> dynamics;
  mutable Ref<Rigidbody> body;
  mutable Ref<CarDamage> damage;
  CarInputs lastPlayerInputs;
  float nitro = 0;
  float starterSeconds = 0;  // left until the engine runs
  bool canControl = false;
  bool isEngineRunning = false;
};

/// The one car that the player drives.
namespace PlayerVehicle {

/// Null when the player is in no car.
CarController* Active();
/// Takes the place of the car that was registered before.
void Register(CarController& car, bool canControl = true, bool isEngineRunning = true);
/// The car loses control; its engine is left as it is.
void Deregister();
/// What the player is pressing. The on-screen controls write it.
CarInputs& Inputs();

}  // namespace PlayerVehicle
}  // namespace sky

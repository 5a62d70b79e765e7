/*
 * Turns driver inputs into motion and wheel poses for one car. Each fixed step counts down the
 * starter, takes in fresh inputs, drains the nitro and lets `CarDynamics` act on the body; each
 * frame update poses the wheels from the result. The player's inputs are one shared value, copied
 * only into the registered car while it may be controlled. Another car keeps what was written to
 * its `inputs`, and a car without control is held by its brakes.
 */
#include "platform/vehicle/CarController.h"

#include "platform/physics/Physics.h"
#include "platform/vehicle/CarDamage.h"
#include "platform/vehicle/CarDynamics.h"

namespace sky {
namespace {

constexpr struct {
  float starterSeconds = 0.7f;
  float nitroPerSecond = 12.5f;
  float driftingAngle = 0.12f;  // radians
  float steeringLock = 32;      // degrees that the front wheels show at a standstill
  float fastSteeringLock = 12;
  float fastSpeed = 160;      // km/h
  float maxShownSpin = 1500;  // degrees a second; faster, the spokes would strobe
  float teleportProbe = 2;    // metres above the target from which the road is sought
} SETTINGS;

RunRef<CarController> playerCar;
RunLocal<CarInputs> playerInputs;

}  // namespace

CarController::CarController() : dynamics(std::make_unique<CarDynamics>(*this)) {}
CarController::~CarController() = default;

Rigidbody& CarController::Body() const {
  if (!body) body = Require<Rigidbody>();
  return *body;
}

CarDamage& CarController::Damage() const {
  if (!damage) damage = Require<CarDamage>();
  return *damage;
}

void CarController::Awake() { Body().SetMass(handling.mass); }

void CarController::SetCanControl(bool value) {
  // A repeated call changes nothing, so it does not wipe inputs that are in use. On a change,
  // `ReadInputs` fills in the player's inputs or the brakes at once.
  if (std::exchange(canControl, value) == value) return;
  inputs = {};
  ReadInputs();
}

void CarController::Stop() { inputs = {.brake = 1, .handbrake = 1}; }

void CarController::StartEngine() {
  if (!isEngineRunning && starterSeconds <= 0) starterSeconds = SETTINGS.starterSeconds;
}

void CarController::SetEngineRunning(bool running) {
  isEngineRunning = running;
  // Also cancels a start that is under way, which would otherwise turn the engine on later.
  starterSeconds = 0;
}

float CarController::Speed() const { return glm::length(Body().Velocity()) * KMH_PER_MPS; }
float CarController::ForwardSpeed() const {
  return glm::dot(Body().Velocity(), GetTransform().Forward()) * KMH_PER_MPS;
}
bool CarController::IsGrounded() const { return dynamics->Footing().wheelsDown > 0; }
Vec3 CarController::GroundNormal() const { return dynamics->Footing().normal; }
bool CarController::IsWall(const Collision& contact) const {
  // A dot product under 0.5 means that the surface is tilted more than 60 degrees from the ground.
  return std::abs(glm::dot(contact.normal, GroundNormal())) < 0.5f && contact.collider &&
         contact.collider->GetObject().layer == Layer::DEFAULT;
}
bool CarController::IsDrifting() const { return std::abs(DriftAngle()) > SETTINGS.driftingAngle; }
float CarController::DriftAngle() const { return dynamics->SlipAngle(); }
float CarController::Skid() const { return dynamics->Skid(); }
float CarController::Steering() const { return dynamics->Steer(); }

float CarController::EaseSteering(float from, float input, float seconds) const {
  return dynamics->EaseSteering(from, input, seconds);
}

float CarController::MaxCurvature(float speed) const {
  const float metresPerSecond = speed / KMH_PER_MPS;
  const float cornering = handling.cornering * CarBehavior::Current().cornering;
  // With a turn radius of 5 and a cornering of 10, 20 metres a second give 1 / (5 + 400 / 10), a
  // curve of radius 45.
  return 1 / (handling.turnRadius + metresPerSecond * metresPerSecond / cornering);
}

void CarController::Teleport(const Pose& pose) {
  Pose target = pose;
  // The ray ends at the wanted position, so it finds no road below it: the car is lifted onto a
  // road but never lowered to one. Tilted by 60 degrees or more, it is placed as asked.
  if (const Vec3 up = pose.rotation * UP; up.y > 0.5f) {
    const auto road = Physics::Raycast(pose.position + up * SETTINGS.teleportProbe, -up, SETTINGS.teleportProbe,
                                       {Layer::Mask(Layer::DEFAULT), &Body()});
    if (road) target.position = road->point;
  }
  Body().Teleport(target);
  // Fresh dynamics carry over no slip, steering or footing from the old place.
  dynamics = std::make_unique<CarDynamics>(*this);
  onTeleported.Raise();
}

void CarController::SetWheelModels(const Template& model) {
  for (const Ref<CarWheel>& wheel : wheels) wheel->SetModel(model);
}

bool CarController::ObeysPlayer() const { return canControl && playerCar == this; }

void CarController::ReadInputs() {
  if (!canControl) Stop();
  if (ObeysPlayer()) inputs = lastPlayerInputs = *playerInputs;
  // Comes last, so that it holds for the player's inputs as well as for another driver's.
  if (nitro <= 0 || !isEngineRunning) inputs.boost = 0;
}

void CarController::FixedUpdate() {
  if (starterSeconds > 0 && (starterSeconds -= Time::FIXED_STEP) <= 0) isEngineRunning = true;
  // A press counts in the frame of its arrival, without waiting for the update.
  if (!ObeysPlayer() || *playerInputs != lastPlayerInputs) ReadInputs();
  SetNitro(nitro - inputs.boost * SETTINGS.nitroPerSecond * Time::FIXED_STEP);
  if (!Body().IsKinematic()) dynamics->Step();
}

void CarController::Update() {
  ReadInputs();
  // A sleeping car's wheels stand still, but the player can steer at a standstill and should see
  // it.
  if (!Body().IsSleeping() || ObeysPlayer()) PoseWheels();
}

void CarController::PoseWheels() {
  const float speed = ForwardSpeed();
  const float lock = Lerp(SETTINGS.steeringLock, SETTINGS.fastSteeringLock, InverseLerp(0, SETTINGS.fastSpeed, speed));
  // In a drift the front wheels point along the path, as a driver's opposite lock would have them.
  const float steering = glm::clamp(Steering() * lock + glm::degrees(DriftAngle()) * (IsDrifting() ? 1.2f : 0),
                                    -SETTINGS.steeringLock, SETTINGS.steeringLock);
  for (const Ref<CarWheel>& ref : wheels) {
    CarWheel& wheel = *ref;
    const bool isLocked = !wheel.IsFront() && inputs.handbrake > 0 && inputs.throttle == 0;
    // At 36 km/h a radius of 0.5 gives 20 radians, or 1146 degrees, a second; at 72 km/h twice
    // that is cut to 1500.
    const float spinRate = isLocked ? 0 : glm::degrees(speed / KMH_PER_MPS / wheel.radius);
    wheel.spin += glm::clamp(spinRate, -SETTINGS.maxShownSpin, SETTINGS.maxShownSpin) * Time::Delta();
    wheel.spin = std::fmod(wheel.spin, 360.0f);

    Transform& hub = wheel.hub->GetTransform();
    hub.SetLocalPosition(UP * wheel.lift);
    hub.SetLocalRotation(AngleAxis(wheel.IsFront() ? steering : 0, UP) * AngleAxis(wheel.spin, RIGHT));
  }
}

namespace PlayerVehicle {

CarController* Active() { return playerCar.Get(); }

void Register(CarController& car, bool canControl, bool isEngineRunning) {
  Deregister();
  playerCar = car;
  // The engine comes first, as `SetCanControl` reads the inputs and drops the boost of a car whose
  // engine is off. Both follow the change of `playerCar`, without which the car would not take the
  // player's inputs.
  car.SetEngineRunning(isEngineRunning);
  car.SetCanControl(canControl);
}

void Deregister() {
  if (playerCar) playerCar->SetCanControl(false);
  playerCar = nullptr;
}

CarInputs& Inputs() { return *playerInputs; }

}  // namespace PlayerVehicle
}  // namespace sky

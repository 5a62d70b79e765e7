#include "content/models/CarRig.h"

#include <array>

#include "content/effects/Effects.h"
#include "content/models/CarModels.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/CarAudio.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarDamage.h"
#include "platform/vehicle/CarEffects.h"

namespace sky {
namespace {

constexpr const char* PLAYER_TAG = "Player";
/// Low, so that rails cost no speed.
constexpr float HULL_FRICTION = 0.03f;

// Every car is at least as fast as the first, so that any of them clears a gap that was laid out for it.
// clang-format off
constexpr std::array<CarHandling, CAR_MODEL_COUNT> HANDLING{{
    // kg  km/h  N·m  braking  cornering  radius  drift  springs  pitch
    {1300, 220,  410, 18,      24,        5.5f,   32,    2.0f,    1.05f},  // hatchback
    {1550, 245,  600, 17,      23,        6.5f,   40,    1.9f,    0.78f},  // muscle car
    {1900, 224,  640, 17,      23,        6.5f,   30,    1.7f,    0.72f},  // pickup
    {1250, 238,  500, 20,      27,        5.0f,   42,    2.0f,    1.12f},  // rally car
    {950,  226,  410, 19,      26,        4.5f,   38,    1.6f,    1.25f},  // buggy
    {2100, 222,  670, 17,      22,        7.0f,   27,    1.8f,    0.85f},  // van
    {1400, 270,  640, 22,      29,        6.0f,   33,    2.4f,    1.18f},  // supercar
    {900,  290,  470, 25,      34,        6.0f,   26,    2.8f,    1.45f},  // open-wheel racer
}};
// clang-format on

Collider& BuildHull(GameObject& parent, const CarDimensions& dimensions) {
  GameObject& object = parent.CreateChild("Collider");
  object.tag = PLAYER_TAG;
  object.layer = Layer::CAR;
  auto& hull = object.Add<MeshCollider>(dimensions.hullPoints);
  hull.friction = HULL_FRICTION;
  return hull;
}

CarWheel& BuildWheel(GameObject& anchor, const CarDimensions& dimensions) {
  auto& wheel = anchor.Add<CarWheel>();
  wheel.radius = dimensions.wheelRadius;
  wheel.width = dimensions.wheelWidth;
  wheel.hub = anchor.CreateChild("hub");
  return wheel;
}

void BuildEffects(GameObject& root, const CarDimensions& dimensions) {
  auto& effects = root.Add<CarEffects>();
  GameObject& holder = root.CreateChild("Effects");
  for (const int rearWheel : {2, 3}) {
    const Vec3 tread = dimensions.wheels[rearWheel] - UP * dimensions.wheelRadius;
    Trail& marks = Effects::TyreMarks(holder, "marks");
    marks.width = dimensions.wheelWidth;
    effects.tyres.push_back({rearWheel, Effects::TyreSmoke(holder, "smoke", tread), marks});
  }
  for (const Vec3& exhaust : dimensions.exhausts)
    effects.flames.push_back(Effects::NitroFlame(holder, "flame", exhaust));
  effects.sparks = Effects::Sparks(holder, "sparks");
}

}  // namespace

CarModel BuildCarRig(GameObject& root, int carId) {
  const CarDimensions& dimensions = CarDimensionsOf(carId);
  const CarModel model = BuildCarModel(root, carId);
  root.tag = PLAYER_TAG;
  root.layer = Layer::CAR;
  root.Add<Rigidbody>();

  auto& car = root.Add<CarController>();
  car.handling = HANDLING.at(carId);
  car.hull = BuildHull(*model.model->Parent(), dimensions);
  car.roofHeight = dimensions.hullCenter.y + dimensions.hullSize.y / 2;
  // At the hubs' height and midway between them, so that the car stands level on equal springs.
  const Vec3 middle = (dimensions.wheels.front() + dimensions.wheels.back()) / 2.0f;
  car.centerOfMass = root.CreateChild("COM", middle).GetTransform();
  for (GameObject* anchor : model.wheelAnchors) car.wheels.push_back(BuildWheel(*anchor, dimensions));
  car.SetWheelModels({"Wheel", [id = dimensions.defaultWheel](GameObject& wheel) { BuildWheelModel(wheel, id); }});

  root.Add<CarDamage>().excludedNames = {model.fakeShadow->name};
  root.Add<CarAudio>();
  BuildEffects(root, dimensions);
  return model;
}

}  // namespace sky

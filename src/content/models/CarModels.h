#pragma once

#include <array>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

namespace sky {

class MeshRenderer;

/// Ids 0 to 7: hatchback, muscle car, pickup, rally car, buggy, van, supercar, open-wheel racer.
inline constexpr int CAR_MODEL_COUNT = 8;
/// Ids 0 to 4.
inline constexpr int WHEEL_MODEL_COUNT = 5;
/// Ids 0 to 3: saloon, taxi, delivery van, bus.
inline constexpr int TRAFFIC_MODEL_COUNT = 4;

/// In the car's own space: the origin is on the ground under its middle when it stands at rest, and Z is forward.
struct CarDimensions {
  Vec3 hullCenter;  ///< the box around the body and the cabin, without wheels, mirrors and wings
  Vec3 hullSize;
  std::vector<Vec3> hullPoints;  ///< a bevelled convex hull within that box, raised at the nose and the tail
  std::array<Vec3, 4> wheels;    ///< hubs at rest: front left, front right, rear left, rear right
  float wheelRadius = 0;
  float wheelWidth = 0;
  Vec3 seat;                   ///< where the root of a seated character goes
  Vec3 door;                   ///< on the ground, clear of the driver's (left) side
  Vec3 engine;                 ///< on top of the engine cover, for smoke and fire
  std::vector<Vec3> exhausts;  ///< the pipes' mouths; they point backwards
  int defaultWheel = 0;
  Color paint;

  /// The local scale that fits a wheel model to this car.
  Vec3 WheelScale() const { return {wheelWidth, wheelRadius, wheelRadius}; }
};

/// The pieces of a car that has just been built.
struct CarModel {
  GameObject* model = nullptr;   ///< "Car/Model"
  MeshRenderer* body = nullptr;  ///< it has a material of its own, whose colour is the paint
  /// Uniquely named, `body` among them, all in the car's own space. Cars of a kind share their meshes, so copy a
  /// mesh before denting it.
  std::vector<MeshRenderer*> deformableParts;
  /// Empty, unscaled objects at the hubs, in the order of `CarDimensions::wheels`.
  std::array<GameObject*, 4> wheelAnchors{};
  GameObject* fakeShadow = nullptr;  ///< "Car/Model/fake_shadow"
};

// All of these throw for an id that has no model.

const CarDimensions& CarDimensionsOf(int carId);
/// Builds "Car/Model/..." under `root`, without wheels.
CarModel BuildCarModel(GameObject& root, int carId);
/// Puts a wheel model, scaled to fit, under each anchor.
void AddWheels(const CarModel& car, const CarDimensions& dimensions, int wheelId);
/// Gives the object a renderer with a wheel of radius 1 and width 1 whose axle is X; both sides look the same.
/// `RegisterModels` offers it as the template "Wheel/wheel_N".
void BuildWheelModel(GameObject& object, int wheelId);

/// Only the hull and the wheels are filled in.
const CarDimensions& TrafficDimensionsOf(int trafficId);
/// Builds a cheap vehicle with fixed wheels under `root`. Returns the renderer whose material's colour is the paint.
MeshRenderer& BuildTrafficModel(GameObject& root, int trafficId);

}  // namespace sky

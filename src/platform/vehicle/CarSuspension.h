#pragma once

#include "platform/physics/Layers.h"
#include "platform/vehicle/CarMotion.h"

namespace sky {

class CarController;

/// What the wheels found under the car in one step.
struct CarFooting {
  int wheelsDown = 0;
  int wheelsNear = 0;  ///< down, or about to be
  Vec3 normal = UP;    ///< the mean over the near wheels
  Vec3 groundVelocity;
  float lift = 0;  ///< their mean travel: metres above the place at rest
  float closingSpeed = 0;
  bool isOnBody = false;
};

/// Holds a car up on a ray for each wheel. Soft springs give it its lean; past their travel a rigid stop with no
/// rebound takes whatever a loop or a landing asks.
class CarSuspension {
 public:
  /// What a wheel can stand on.
  static constexpr LayerMask GROUND = ~Layer::Mask(Layer::CHARACTER, Layer::PROP, Layer::DEBRIS);

  static CarFooting Step(CarController& car, CarMotion& motion);
};

}  // namespace sky

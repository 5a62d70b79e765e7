#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace sky {

class CarController;
class ParticleSystem;
class Trail;

/// Plays the smoke, tyre marks, sparks and flames of the car on its object.
class CarEffects : public Component {
 public:
  struct Tyre {
    int wheel;  ///< an index into the car's wheels
    Ref<ParticleSystem> smoke;
    Ref<Trail> marks;
  };

  std::vector<Tyre> tyres;
  std::vector<Ref<ParticleSystem>> flames;
  Ref<ParticleSystem> sparks;

 private:
  void Awake() override;
  void LateUpdate() override;

  void ThrowSparks(Vec3 point, int count);
  void SparkWhereItScrapes();

  Ref<CarController> car;
  float secondsToNextSpark = 0;
};

}  // namespace sky

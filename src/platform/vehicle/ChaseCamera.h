#pragma once

#include "platform/core/Component.h"

namespace sky {

class CarController;

/// Moves its own object behind the player's car in `LateUpdate`. It draws nothing: a camera takes the pose from the
/// transform and the lens from `FieldOfView`.
class ChaseCamera : public Component {
 public:
  enum class Mode {
    Chase,
    Cinematic,  ///< circles the car slowly, on unscaled time
    Watch,      ///< stands still and turns, level, to keep the car in sight: for a car that falls away
  };

  /// The one that woke or was enabled last.
  static inline RunRef<ChaseCamera> active;

  float distance = 4.5f;  ///< metres behind the car's middle, and more the taller the car is
  float height = 1.6f;    ///< metres above its roof

  /// Vertical, in degrees.
  float FieldOfView() const { return fieldOfView; }
  void SetMode(Mode value);
  /// Back to the chase, straight behind the car with no easing.
  void ResetCamera();

 private:
  void Awake() override { active = this; }
  void OnEnable() override;
  void LateUpdate() override;

  void Follow(CarController& car);
  Vec3 ChaseOffset() const;
  void Chase(float seconds);
  void Circle(float seconds);
  void Watch(float seconds);
  /// Stands at `offset` from the pivot, or as near to that as the scenery allows.
  void Place(Vec3 pivot, Vec3 offset, float seconds);

  Ref<CarController> target;
  Mode mode = Mode::Chase;
  // `goal` trails the wanted view and `frame` trails `goal`, so that a sudden change starts gently.
  Quat goal;
  Quat frame;
  Vec3 orbitOffset;
  float fieldOfView = 58;
  float reach = 1;  // the share of the offset that is free of walls
  float airSeconds = 0;
  bool shouldSnap = true;
};

}  // namespace sky

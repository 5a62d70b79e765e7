#pragma once

#include <vector>

#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarDamage.h"
#include "platform/vehicle/Waypoint.h"
#include "support/AppTest.h"

namespace sky {

/// A bare road with a rail on either side, swept in 2 m facets, and its waypoints.
class Ribbon {
 public:
  explicit Ribbon(Vec3 start = {}, float roadHalfWidth = 8) : cursor{start}, halfWidth(roadHalfWidth) {}

  /// Angles are degrees over the whole length: up, right, and left side up. `shift` is metres to the right.
  struct Piece {
    float length;
    float pitch = 0;
    float turn = 0;
    float bank = 0;
    float shift = 0;
  };

  Ribbon& Add(const Piece& piece);
  /// Goes on, level, from `offset` further along, with no road between.
  Ribbon& Gap(Vec3 offset);
  WaypointsContainer& Build() const;

  Pose cursor;
  Mesh mesh;

 private:
  float halfWidth;
  float bank = 0;
  std::vector<Pose> route;
};

class DrivingTest : public AppTest {
 public:
  /// The player's car, ready to go.
  static CarController& SpawnCar(int carId = 0, const Pose& pose = {});

 protected:
  static Collider& AddBox(Vec3 center, Vec3 size);
  /// With its top at height 0.
  static Collider& AddGround() { return AddBox({0, -5, 0}, {4000, 10, 4000}); }

  void Hold(const CarInputs& inputs, float seconds);
};

}  // namespace sky

#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class Rigidbody;

/// A line on the road's surface in world space, driven from its first point to its last.
class TrafficLane {
 public:
  /// At least two points, a few metres apart.
  explicit TrafficLane(std::vector<Vec3> lanePoints);

  float Length() const { return distances.back(); }
  /// The ends hold beyond them.
  Vec3 At(float distance) const;
  Vec3 DirectionAt(float distance) const;
  /// The distance along the lane, between the two given, that is nearest to `position`.
  float Locate(Vec3 position, float from, float to) const;

 private:
  size_t IndexAt(float distance) const;

  std::vector<Vec3> points;
  std::vector<float> distances;
};

/// On an object with a dynamic `Rigidbody`, whose collider clears the road a little. `Traffic` carries it along its
/// lane until a car or another vehicle hits it; from then on it is left to physics.
class TrafficVehicle : public Component {
 public:
  /// What is seen of it. It grows when the vehicle comes and shrinks when it goes, in case anyone is looking.
  Ref<Transform> model;
  float length = 4;

  bool IsWrecked() const { return isWrecked; }
  /// m/s along its lane.
  float Speed() const { return speed; }

  void OnCollisionEnter(const Collision& collision) override;

 private:
  friend class Traffic;

  void Awake() override;
  void Update() override;
  void Advance(const TrafficLane& line);

  Ref<Rigidbody> body;
  size_t lane = 0;
  float distance = 0;
  float speed = 0;
  float cruiseSpeed = 0;
  float allowedSpeed = 0;
  float idleSeconds = 0;  // standing, or wrecked
  float presence = 0;     // the model's scale
  bool isWrecked = false;
  bool isLeaving = false;
};

/// Keeps some vehicles driving along the lanes near the player. They come ahead of the player and go behind it, out
/// of sight. A vehicle waits only for the player, a wreck or the one before it in its lane, and wrecks are cleared
/// away, so no queue lasts.
class Traffic : public Component {
 public:
  Ref<Transform> player;
  int vehicleCount = 5;
  float speed = 40;  ///< km/h, on average
  /// They must not cross.
  std::vector<TrafficLane> lanes;
  /// Each has a `TrafficVehicle` on its root.
  std::vector<Template> vehicleTemplates;

  void StartTraffic() { isStarted = true; }
  const std::vector<Ref<TrafficVehicle>>& Vehicles() const { return vehicles; }

 private:
  /// Where the player is, measured on a lane.
  struct Bearing {
    float distance;
    float way;  // 1 when the player faces the way that the lane goes, else -1
    bool isNear;
  };

  void FixedUpdate() override;
  void Review();
  float AllowedSpeed(const TrafficVehicle& vehicle) const;
  bool IsDueToLeave(const TrafficVehicle& vehicle) const;
  void TryToAddVehicle();
  bool IsInSight(Vec3 place) const;

  std::vector<Ref<TrafficVehicle>> vehicles;
  std::vector<Bearing> bearings;  // one for each lane
  float secondsToReview = 0;
  bool isStarted = false;
};

}  // namespace sky

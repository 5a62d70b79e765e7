#pragma once

#include "platform/core/Component.h"

namespace sky {

class WaypointsContainer;

/// On a trigger of the driven car: follows the waypoints that it meets, and warns while the car points away from
/// the next one.
class WrongTurnAlert : public Component {
 public:
  int nextWaypointPassRadius = 5;

  bool IsWrongWay() const { return isWrongWay; }
  void WrongwayCheck();
  void OnTriggerEnter(Collider& other) override;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetWrongWay(bool value);

  Ref<WaypointsContainer> waypointsContainer;
  int currentWaypoint = 0;
  bool isWrongWay = false;
  TaskHandle alertSound;
};

}  // namespace sky

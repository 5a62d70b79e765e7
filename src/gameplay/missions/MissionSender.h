#pragma once

#include "gameplay/levels/PlayerContact.h"

namespace sky {

class CarController;

/// Watches the car or the level and reports amounts to the mode's manager.
class MissionSender : public Component {
 public:
  virtual void SendMissionAmount() {}
};

/// On a car: reports its drifts, in stretches of at least a metre.
class DriftMissionSender : public MissionSender {
  void Awake() override;
  void Update() override;

  Ref<CarController> car;
  Vec3 start;
  Vec3 end;
};

/// On a car: reports its time in the air.
class OnAirMissionSender : public MissionSender {
  void Awake() override;
  void Update() override;

  Ref<CarController> car;
};

class NitroPickupMissionSender : public MissionSender {
 public:
  void SendMissionAmount() override;
  void OnTriggerEnter(Collider& other) override;
};

/// Reports the first time that the player hits it: as a crash, and as penalty points.
class ObstacleMissionSender : public PlayerTouch {
 public:
  int obstacleValue = 1;
  int pointValue = 1;

  /// Only a trigger of its own object: one that a child has, to wake the prop, is no hit.
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnPlayerEnter() override;

  bool isSended = false;
};

}  // namespace sky

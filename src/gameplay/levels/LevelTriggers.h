#pragma once

#include "gameplay/levels/PlayerContact.h"

namespace sky {

/// The finish line of a season level. It counts only in `Play`, and once.
class FinishTrigger : public PlayerTrigger {
  void OnPlayerEnter() override;
};

/// Whatever lies outside a level: touching it costs a respawn.
class OutLevelController : public PlayerTouch {
  void OnPlayerEnter() override;
};

/// The start gate of a jump. It tests no tag, so its layer must let only cars touch it.
class TriggerStartController : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

/// The lip of a jump, from which the distance is measured. Likewise for cars only.
class TriggerEndController : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

/// The ground of a jump level: touching it is a landing after the lip, and a failure before it.
class JumpGround : public PlayerTouch {
  void OnPlayerEnter() override {
    isTouched = true;
    Update();
  }
  void Update() override;

  // A car that comes down during the revive count-down is judged when play goes on.
  bool isTouched = false;
};

class CityGroundController : public JumpGround {};
class TerrainGroundController : public JumpGround {};

/// Enters `Ready` when its play scene starts.
class GamePlayReadyStateController : public Component {
  void Start() override;
};

}  // namespace sky

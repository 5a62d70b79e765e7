#pragma once

#include "gameplay/Constant.h"
#include "platform/physics/Collider.h"

namespace sky {

inline bool IsPlayer(const Collider& collider) { return collider.HasTag(Constant::PLAYER_TAG); }

/// Reacts when the player's car enters a trigger of its object.
class PlayerTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    if (IsPlayer(other)) OnPlayerEnter();
  }

 protected:
  virtual void OnPlayerEnter() = 0;
};

/// Also reacts when the player's car hits a solid collider of its object.
class PlayerTouch : public PlayerTrigger {
 public:
  void OnCollisionEnter(const Collision& collision) override {
    if (collision.collider && IsPlayer(*collision.collider)) OnPlayerEnter();
  }
};

}  // namespace sky

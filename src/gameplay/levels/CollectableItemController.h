#pragma once

#include <vector>

#include "gameplay/levels/PlayerContact.h"

namespace sky {

class ParticleSystem;

/// A pickup, collected once by driving through it.
class CollectableItemController : public PlayerTrigger {
 public:
  Ref<GameObject> item;
  Ref<ParticleSystem> particle;
  Ref<Collider> collider;
  Event<> OnCollected;

  virtual void CollectedAction();

 private:
  void OnPlayerEnter() override { CollectedAction(); }
};

class ItemCollectableCoinController : public CollectableItemController {
 public:
  void CollectedAction() override;
};

class ItemCollectableNitroController : public CollectableItemController {
 public:
  void CollectedAction() override;
};

/// The special city's chest: it opens an extra-coins popup, and is gone once that has closed.
class AdsItemCollectableCoinController : public CollectableItemController {
 public:
  void CollectedAction() override;
};

/// A prop that the car smashes by driving through it. `OnCrash` says what that does.
class CrashAbleItemController : public PlayerTrigger {
 public:
  Ref<Collider> collider;
  Event<> OnCrash;

  virtual void CrashAction() { OnCrash.Raise(); }

 protected:
  void OnPlayerEnter() override;
};

/// Puts everything under it back where it stood, some time after the last hit.
class RespawnableItemController : public PlayerTrigger {
 public:
  std::vector<Ref<GameObject>> viewObjects;
  Event<> OnRespawn;

  /// Starts the count-down, or starts it again.
  void OnActivatedEvent();
  void RespawnItem();

 private:
  struct Original {
    Ref<Transform> transform;
    Pose pose;
  };

  void Awake() override;
  void Update() override;
  void OnPlayerEnter() override { OnActivatedEvent(); }

  std::vector<Original> itemsOriginal;
  float timeRespawn = 0;
  bool isActivated = false;
};

}  // namespace sky

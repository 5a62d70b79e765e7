#pragma once

#include <vector>

#include "gameplay/levels/PlayerContact.h"

namespace sky {

class Rigidbody;

/// On a trigger child of a prop: the prop costs physics nothing until the player's car comes near.
/// `activeCollider` is off while the prop is awake, so a second trigger on this object reports the car's leaving.
class TriggerActiveRigid : public PlayerTrigger {
 public:
  Ref<GameObject> target;
  Ref<Rigidbody> body;
  float mass = 75;  ///< kg
  Ref<Collider> activeCollider;
  bool isImpactedDestroyThis = true;
  Ref<Collider> interactiveCollider;
  /// Debris, shown at the first hit.
  std::vector<Ref<GameObject>> interactiveGameOjects;

  /// For the builder of the prop to call: fills in the fields that are empty, and puts the prop to sleep.
  void OnValidate();

  bool IsActived() const { return isActived; }
  bool IsImpacted() const { return isImpacted; }
  void ActiveRigid(bool active);
  /// The prop's body has been hit.
  void OnImpact();
  void Reset();

  void OnTriggerExit(Collider& other) override;

 private:
  void OnPlayerEnter() override { ActiveRigid(true); }

  bool isImpacted = false;
  bool isActived = false;
};

/// On the prop itself: passes its collisions on.
class TriggerActiveRigidDeActive : public Component {
 public:
  Ref<TriggerActiveRigid> triggerActiveRigid;

  void OnCollisionEnter(const Collision& collision) override;
};

/// Wakes all the props under it together, so that a stack falls as one.
class GroupActiveRigid : public PlayerTrigger {
 public:
  void ActiveRigids();
  void ResetRigids();

 private:
  void Awake() override;
  void OnPlayerEnter() override { ActiveRigids(); }

  std::vector<Ref<TriggerActiveRigid>> _activeRigiControllers;
};

}  // namespace sky

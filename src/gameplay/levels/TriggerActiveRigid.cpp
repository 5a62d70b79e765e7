/*
 * Keeps props out of the physics until the player's car is near. `OnValidate` puts a prop to sleep
 * with its solid collider off, the trigger wakes it through `ActiveRigid`, and leaving the trigger
 * puts it back to sleep unless it has been hit. Hits reach `OnImpact` through the component that
 * `OnValidate` adds to the prop.
 */
#include "gameplay/levels/TriggerActiveRigid.h"

#include "platform/physics/Rigidbody.h"

namespace sky {

void TriggerActiveRigid::OnValidate() {
  if (!activeCollider) activeCollider = Require<Collider>();
  activeCollider->SetTrigger(true);
  activeCollider->SetEnabled(true);

  if (!target) target = GetObject().Parent();
  target->GetOrAdd<TriggerActiveRigidDeActive>().triggerActiveRigid = this;
  if ((body = target->Get<Rigidbody>())) {
    // Kept because `Reset` destroys the body, and `ActiveRigid` gives the next one this mass.
    mass = body->Mass();
    body->SetKinematic(true);
    Log::Warning("Please remove Rigidbody in " + target->name + " to improve Performance");
  }

  interactiveCollider = target->Require<Collider>();
  if (auto* mesh = interactiveCollider.As<MeshCollider>()) mesh->SetConvex(true);
  interactiveCollider->SetTrigger(false);
  interactiveCollider->SetEnabled(false);
  for (const Ref<GameObject>& debris : interactiveGameOjects) debris->SetActive(false);
}

void TriggerActiveRigid::ActiveRigid(bool active) {
  // Repeating the current state ends here, so putting a sleeping prop to sleep adds no body to it.
  if (std::exchange(isActived, active) == active) return;
  activeCollider->SetEnabled(!active);
  interactiveCollider->SetEnabled(active);
  body = target->GetOrAdd<Rigidbody>();
  body->SetKinematic(!active);
  // Asleep it is its disabled collider that keeps it out of collisions: the trigger belongs to this body too.
  body->SetDetectCollisions(true);
  body->SetMass(mass);
}

void TriggerActiveRigid::OnTriggerExit(Collider& other) {
  if (IsPlayer(other) && !isImpacted) ActiveRigid(false);
}

void TriggerActiveRigid::OnImpact() {
  if (std::exchange(isImpacted, true)) return;
  for (const Ref<GameObject>& debris : interactiveGameOjects) {
    // One piece of debris that throws is logged, and the rest are still shown.
    try {
      if (debris) debris->SetActive(true);
    } catch (const std::exception& error) {
      Log::Error(Name() + " ---- " + error.what());
    }
  }
  // What goes is the trigger's own object, not `target`, so the prop keeps its body and goes on
  // falling.
  if (isImpactedDestroyThis) Destroy(GetObject());
}

void TriggerActiveRigid::Reset() {
  isImpacted = false;
  ActiveRigid(false);
  // This comes last, because `ActiveRigid` above would add a body again.
  if (body) Destroy(*body);
}

void TriggerActiveRigidDeActive::OnCollisionEnter(const Collision& collision) {
  // Settling on the road, or on the prop below, is not a hit.
  constexpr float LEAST_HIT_SPEED = 1.5f;  // m/s
  // The limit itself does not count: 1.5 m/s is settling, 2 m/s is a hit.
  if (triggerActiveRigid && collision.ImpactSpeed() > LEAST_HIT_SPEED) triggerActiveRigid->OnImpact();
}

void GroupActiveRigid::Awake() {
  for (auto* prop : GetObject().GetAllInChildren<TriggerActiveRigid>()) _activeRigiControllers.push_back(prop);
}

void GroupActiveRigid::ActiveRigids() {
  for (const Ref<TriggerActiveRigid>& prop : _activeRigiControllers) {
    if (prop) prop->ActiveRigid(true);
  }
}

void GroupActiveRigid::ResetRigids() {
  for (const Ref<TriggerActiveRigid>& prop : _activeRigiControllers) {
    if (prop) prop->Reset();
  }
}

}  // namespace sky

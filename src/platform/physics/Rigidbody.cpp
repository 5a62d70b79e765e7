/*
 * Passes a component's mass, motion and forces on to the Bullet body held in its BodyProxy.
 * Changes to mass, centre of mass or frozen rotation only mark the body through Invalidate, and
 * Settled flushes the world before anything that depends on them. Changes that affect how
 * colliders join the body go through Rejoin, which takes it out of the world and adds it again.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/Physics.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace sky {
namespace {

// Bullet takes a mass of zero for a static body.
constexpr float MIN_MASS = 0.001f;

/// The body with its mass, shape and pose up to date, as an impulse needs them.
btRigidBody& Settled(BodyProxy& proxy) {
  PhysicsWorld& world = PhysicsWorld::Current();
  if (proxy.needsRebuild) world.Flush();
  // Follows the rebuild, so that a transform moved since the last step is taken over with the
  // current shape and centre of mass.
  if (proxy.isInWorld && !proxy.body.IsKinematic()) world.FollowTransform(proxy);
  return proxy.rigid;
}

void Invalidate(BodyProxy& proxy) {
  if (proxy.body.IsActiveAndEnabled()) PhysicsWorld::Current().Invalidate(proxy);
}

/// Has its colliders choose their body and their shape again.
void Rejoin(BodyProxy& proxy) {
  if (!proxy.body.IsActiveAndEnabled()) return;
  PhysicsWorld::Current().Remove(proxy);
  PhysicsWorld::Current().Add(proxy);
}

}  // namespace

Rigidbody::Rigidbody(float kilograms)
    : proxy(std::make_unique<BodyProxy>(*this)), mass(std::max(kilograms, MIN_MASS)) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { PhysicsWorld::Current().Add(*proxy); }
void Rigidbody::OnDisable() { PhysicsWorld::Current().Remove(*proxy); }

void Rigidbody::SetMass(float kilograms) {
  mass = std::max(kilograms, MIN_MASS);
  Invalidate(*proxy);
}

void Rigidbody::SetKinematic(bool value) {
  if (std::exchange(isKinematic, value) == value) return;
  if (isKinematic) {
    // The velocity setters ignore a kinematic body, so its old motion has to be cleared here.
    proxy->rigid.setLinearVelocity({0, 0, 0});
    proxy->rigid.setAngularVelocity({0, 0, 0});
  }
  Rejoin(*proxy);
}

void Rigidbody::SetDetectCollisions(bool value) {
  if (std::exchange(detectsCollisions, value) != value) Rejoin(*proxy);
}

void Rigidbody::SetFreezeRotation(bool value) {
  proxy->isRotationFrozen = value;
  // With no inertia left to act on, no torque could stop a spin that was already there.
  if (value) proxy->rigid.setAngularVelocity({0, 0, 0});
  // The gyroscopic term divides by the inertia, which a frozen body does not have.
  proxy->rigid.setFlags(value ? 0 : BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  Invalidate(*proxy);
}

void Rigidbody::SetDamping(float linear, float angular) { proxy->rigid.setDamping(linear, angular); }

void Rigidbody::SetCenterOfMass(Vec3 local) {
  if (std::exchange(proxy->chosenCenterOfMass, local) != local) Invalidate(*proxy);
}

Vec3 Rigidbody::WorldCenterOfMass() const { return FromBullet(Settled(*proxy).getCenterOfMassPosition()); }

Vec3 Rigidbody::Velocity() const { return FromBullet(proxy->rigid.getLinearVelocity()); }

void Rigidbody::SetVelocity(Vec3 velocity) {
  // Setting the velocity that it already has returns early, so writing zero again does not wake a
  // sleeping body.
  if (isKinematic || velocity == Velocity()) return;
  proxy->rigid.setLinearVelocity(ToBullet(velocity));
  WakeUp();
}

Vec3 Rigidbody::AngularVelocity() const { return FromBullet(proxy->rigid.getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  if (isKinematic || velocity == AngularVelocity()) return;
  proxy->rigid.setAngularVelocity(ToBullet(velocity));
  WakeUp();
}

Vec3 Rigidbody::PointVelocity(Vec3 point) const {
  const btRigidBody& rigid = proxy->rigid;
  // Bullet wants the offset from the centre of mass and adds the spin's share: at 2 radians a
  // second, a point 3 m from the axis gains 6 m/s.
  return FromBullet(rigid.getVelocityInLocalPoint(ToBullet(point) - rigid.getCenterOfMassPosition()));
}

glm::mat3 Rigidbody::InverseInertia() const {
  const btMatrix3x3& tensor = Settled(*proxy).getInvInertiaTensorWorld();
  // Bullet's rows become glm's columns, which is the same matrix because the tensor is symmetric.
  return {FromBullet(tensor[0]), FromBullet(tensor[1]), FromBullet(tensor[2])};
}

// The impulse is what the force gives over one fixed step, so a lasting force has to be added
// again in every step.
void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point) { AddImpulseAtPosition(force * Time::FIXED_STEP, point); }

void Rigidbody::AddImpulseAtPosition(Vec3 impulse, Vec3 point) {
  if (isKinematic) return;
  // The lever arm and the turn it causes depend on the centre of mass and inertia, so these must
  // be current first.
  btRigidBody& rigid = Settled(*proxy);
  rigid.applyImpulse(ToBullet(impulse), ToBullet(point) - rigid.getCenterOfMassPosition());
  WakeUp();
}

void Rigidbody::Teleport(const Pose& pose) {
  // Comes first, since the world is handed the pose that the proxy shows. A disabled body is moved
  // too, but the world is not told.
  proxy->Show(pose);
  proxy->rigid.setLinearVelocity({0, 0, 0});
  proxy->rigid.setAngularVelocity({0, 0, 0});
  proxy->contacts.clear();
  if (IsActiveAndEnabled()) PhysicsWorld::Current().Teleport(*proxy, proxy->shownPose);
}

// A body that waits for its rebuild counts as awake.
bool Rigidbody::IsSleeping() const { return !proxy->needsRebuild && !proxy->IsMoving(); }

void Rigidbody::Sleep() {
  if (isKinematic) return;
  btRigidBody& rigid = Settled(*proxy);
  rigid.setLinearVelocity({0, 0, 0});
  rigid.setAngularVelocity({0, 0, 0});
  rigid.setActivationState(ISLAND_SLEEPING);
  // Otherwise Bullet takes it for a body that has only just stopped, and wakes it.
  rigid.setDeactivationTime(2 * gDeactivationTime);
}

void Rigidbody::WakeUp() { proxy->rigid.activate(); }

const std::vector<Collision>& Rigidbody::Contacts() const { return proxy->contacts; }

void Rigidbody::ReportTouch(Collider& own, const RaycastHit& hit) {
  if (!own.IsActiveAndEnabled() || !hit.collider->IsActiveAndEnabled()) return;
  // A static collider adds no velocity. A wheel that sinks at 3 m/s onto a static road with its
  // normal upwards gives (0, -3, 0), an impact speed of 3.
  const Vec3 velocity = PointVelocity(hit.point) - (hit.body ? hit.body->PointVelocity(hit.point) : Vec3());
  PhysicsWorld::Current().Contacts().NoteTouch(PhysicsWorld::ProxyOf(own), PhysicsWorld::ProxyOf(*hit.collider),
                                               {hit.collider, hit.point, hit.normal, velocity});
}

}  // namespace sky

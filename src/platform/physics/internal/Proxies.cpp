/*
 * Builds a Bullet body out of an object's colliders and converts between two poses: the object's
 * own and that of its centre of mass, which Bullet works with. Reshape gathers the solid
 * colliders, settles the centre and ends in Place, since a moved centre changes Bullet's transform
 * even while the object stands still.
 */
#include "platform/physics/internal/Proxies.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace sky {

btTransform ColliderProxy::WorldTransform() const { return body ? ToBullet(body->pose) * placement : placement; }

BodyProxy::BodyProxy(Rigidbody& owner) : body(owner) {
  rigid.setUserPointer(this);
  rigid.setDamping(0, 0.05f);
  rigid.setSleepingThresholds(0.15f, 0.25f);
}

void BodyProxy::Place(const Pose& newPose) {
  pose = newPose;
  const btTransform transform = ToBullet(Pose{pose.position + pose.rotation * centerOfMass, pose.rotation});
  rigid.setWorldTransform(transform);
  rigid.updateInertiaTensor();
}

// Pose and version are read back after the write, so that a later difference means that something
// else moved the transform.
void BodyProxy::Show(const Pose& newPose) {
  Transform& transform = body.GetTransform();
  transform.SetPose(newPose);
  shownPose = transform.GetPose();
  shownVersion = transform.Version();
}

void BodyProxy::Reshape() {
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  // Adding a child only grows the local box, so without this reset the extent of removed colliders
  // would stay in the measurements below.
  compound.recalculateLocalAabb();
  for (const ColliderProxy* collider : colliders) {
    if (collider->collider.IsTrigger()) continue;
    if (compound.getNumChildShapes() == 0) layer = collider->layer;
    compound.addChildShape(collider->placement, collider->shape.Get());
  }

  btVector3 min(-0.5f, -0.5f, -0.5f);
  btVector3 max = -min;
  if (compound.getNumChildShapes() > 0) compound.getAabb(btTransform::getIdentity(), min, max);
  const btVector3 halfSize = (max - min) / 2;
  middle = FromBullet(min + halfSize);
  innerRadius = halfSize[halfSize.minAxis()];
  centerOfMass = chosenCenterOfMass.value_or(middle);
  // Children are placed against the centre of mass: with the centre at (0, 1, 0), a box placed at
  // (0, 1, 0) ends up at the origin.
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    compound.getChildTransform(i).getOrigin() -= ToBullet(centerOfMass);
  }
  compound.recalculateLocalAabb();

  const float mass = body.IsKinematic() ? 0 : body.Mass();
  btVector3 inertia(0, 0, 0);
  if (!isRotationFrozen) btBoxShape(halfSize).calculateLocalInertia(mass, inertia);
  rigid.setMassProps(mass, inertia);
  rigid.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                          (body.IsKinematic() ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
  Place(pose);
  rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
}

}  // namespace sky

/*
 * Stores an object's place relative to its parent and works out the world state only when it is
 * read. Setters mark the object and all below it stale, and World recomputes on demand, parents
 * first.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace sky {

void Transform::SetLocalPosition(Vec3 position) {
  // An equal value changes nothing, so the version stays as it is.
  if (position == localPosition) return;
  localPosition = position;
  Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation) return;
  localRotation = rotation;
  Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == localScale) return;
  localScale = scale;
  Invalidate();
}

void Transform::SetPosition(Vec3 position) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  const Transform* parent = Parent();
  SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::SetPose(const Pose& pose) {
  SetPosition(pose.position);
  SetRotation(pose.rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
  const Transform* parent = Parent();
  Vec3 local =
      glm::conjugate(localRotation) * ((parent ? parent->InverseTransformPoint(point) : point) - localPosition);
  // An axis scaled to 0 cannot be undone, so it gives 0 instead of a division by zero.
  for (int axis = 0; axis < 3; ++axis) local[axis] = localScale[axis] != 0 ? local[axis] / localScale[axis] : 0;
  return local;
}

void Transform::Recompute() const {
  Mat4 local = glm::mat4_cast(localRotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
  local[3] = Vec4(localPosition, 1);

  // The version rises per recomputation, not per move: ten moves between two readings add 1.
  if (const Transform* parent = Parent()) {
    const WorldState& above = parent->World();
    world = {above.matrix * local, above.rotation * localRotation, above.scale * localScale, world.version + 1};
  } else {
    world = {local, localRotation, localScale, world.version + 1};
  }
  isStale = false;
}

void Transform::Invalidate() {
  // Stopping here is enough: reading a child refreshes its parents first, so nothing below a stale
  // object is fresh.
  if (isStale) return;
  isStale = true;
  for (GameObject* child : object.Children()) child->GetTransform().Invalidate();
}

const Transform* Transform::Parent() const {
  const GameObject* parent = object.Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

}  // namespace sky

#pragma once

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sky {

class GameObject;

/// Where an object is. Values are in world space unless their name says local.
class Transform final : public Object {
 public:
  explicit Transform(GameObject& owner) : object(owner) {}

  GameObject& GetObject() const { return object; }

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Pose GetPose() const { return {Position(), Rotation()}; }
  /// Exact unless a rotated object hangs under an unevenly scaled one.
  Vec3 Scale() const { return World().scale; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetPose(const Pose& pose);
  void LookAt(Vec3 point, Vec3 up = UP) { SetRotation(LookRotation(point - Position(), up)); }

  Vec3 Right() const { return Rotation() * RIGHT; }
  Vec3 Up() const { return Rotation() * UP; }
  Vec3 Forward() const { return Rotation() * FORWARD; }

  /// Local space to world space.
  const Mat4& Matrix() const { return World().matrix; }
  Vec3 TransformPoint(Vec3 local) const { return Matrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

  /// Differs from an earlier reading whenever this object or one above it has been moved since.
  uint32_t Version() const { return World().version; }

 private:
  friend class GameObject;

  struct WorldState {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale{1};
    uint32_t version = 0;
  };

  const WorldState& World() const {
    if (isStale) Recompute();
    return world;
  }
  void Recompute() const;
  void Invalidate();
  const Transform* Parent() const;

  GameObject& object;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable WorldState world;
  mutable bool isStale = true;  // when set, it is set on everything below too
};

}  // namespace sky

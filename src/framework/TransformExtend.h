/*
 * Reads, writes and tweens single axes of a transform, and holds a formation that other transforms
 * can be laid out by. A setter for one axis reads the whole vector, swaps one component through
 * `With` and writes the whole vector back, so the other two keep the values they had at the call.
 * Functions with `Local` in the name use the transform's local values, and those for scale do so
 * with or without it. The functions keep no state of their own: all of it is in the transform or
 * in the tween they start.
 */
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/Ease.h"

namespace sky {

/// Short ways to one axis of a transform, and to the objects under it.
namespace TransformExtend {

/// The vector with one component, 0 to 2, replaced.
inline Vec3 With(Vec3 vector, int axis, float value) {
  // `vector` is a copy, so the caller's own stays as it was: {1, 2, 3} with axis 1 and value 9
  // gives {1, 9, 3}.
  vector[axis] = value;
  return vector;
}

// Direct children that are not doomed, as a snapshot: later changes to the hierarchy do not show
// in it, and the pointers do not own anything.
std::vector<Transform*> GetChilds(const Transform& t);
/// Hands every child to the `ObjectPool`.
void RecycleChild(const Transform& t);
// The children go to the pool, not straight to destruction, so one of them may be handed out again
// in the state it has now.
inline void ClearChild(const Transform& t) { RecycleChild(t); }
/// Of the object and everything under it.
void SetLayer(const Transform& t, int layer);

inline float GetPosX(const Transform& t) { return t.Position().x; }
inline float GetPosY(const Transform& t) { return t.Position().y; }
inline float GetPosZ(const Transform& t) { return t.Position().z; }
inline float GetLocalPosX(const Transform& t) { return t.LocalPosition().x; }
inline float GetLocalPosY(const Transform& t) { return t.LocalPosition().y; }
inline float GetLocalPosZ(const Transform& t) { return t.LocalPosition().z; }
// These read the local scale; there is no counterpart here that counts the parents in.
inline float GetScaleX(const Transform& t) { return t.LocalScale().x; }
inline float GetScaleY(const Transform& t) { return t.LocalScale().y; }
inline float GetScaleZ(const Transform& t) { return t.LocalScale().z; }

inline void SetPosition(Transform& t, Vec3 value) { t.SetPosition(value); }
inline void SetPosition(Transform& t, float x, float y, float z) { t.SetPosition({x, y, z}); }
inline void SetLocalPosition(Transform& t, Vec3 value) { t.SetLocalPosition(value); }
inline void SetLocalPosition(Transform& t, float x, float y, float z) { t.SetLocalPosition({x, y, z}); }
inline void SetScale(Transform& t, Vec3 value) { t.SetLocalScale(value); }
inline void SetScale(Transform& t, float x, float y, float z) { t.SetLocalScale({x, y, z}); }
inline void SetScale(Transform& t, float s) { t.SetLocalScale(Vec3(s)); }
// The same as `SetScale`, for a single factor on all three axes or for a vector.
inline void SetLocalScale(Transform& rect, float v) { SetScale(rect, v); }
inline void SetLocalScale(Transform& rect, Vec3 v) { SetScale(rect, v); }

// With the position at {1, 2, 3}, an `x` of 7 writes {7, 2, 3}.
inline void SetX(Transform& t, float x) { t.SetPosition(With(t.Position(), 0, x)); }
inline void SetY(Transform& t, float y) { t.SetPosition(With(t.Position(), 1, y)); }
inline void SetZ(Transform& t, float z) { t.SetPosition(With(t.Position(), 2, z)); }
inline void SetLocalX(Transform& t, float x) { t.SetLocalPosition(With(t.LocalPosition(), 0, x)); }
inline void SetLocalY(Transform& t, float y) { t.SetLocalPosition(With(t.LocalPosition(), 1, y)); }
inline void SetLocalZ(Transform& t, float z) { t.SetLocalPosition(With(t.LocalPosition(), 2, z)); }
inline void SetScaleX(Transform& t, float x) { t.SetLocalScale(With(t.LocalScale(), 0, x)); }
inline void SetScaleY(Transform& t, float y) { t.SetLocalScale(With(t.LocalScale(), 1, y)); }
inline void SetScaleZ(Transform& t, float z) { t.SetLocalScale(With(t.LocalScale(), 2, z)); }
// Relative to the present local value: at a local X of 5, adding 2 gives 7, and adding -2 gives 3.
inline void AddLocalX(Transform& t, float x) { SetLocalX(t, GetLocalPosX(t) + x); }
inline void AddLocalY(Transform& t, float y) { SetLocalY(t, GetLocalPosY(t) + y); }
inline void AddLocalZ(Transform& t, float z) { SetLocalZ(t, GetLocalPosZ(t) + z); }

// The target is a whole scale whose other axes are read at the call, so changes made to those
// while the tween runs are not part of it. Use `DOLocalScale` to bring X and Y to one value
// together.
void DOLocalScaleX(Transform& rect, float end, float duration, Action onDone = {}, Ease ease = Ease::OutQuad);
void DOLocalScaleY(Transform& rect, float end, float duration, Action onDone = {}, Ease ease = Ease::OutQuad);
/// Of X and Y.
void DOLocalScale(Transform& rect, float end, float duration, Action onDone = {}, Ease ease = Ease::OutQuad);

// Rotations are Euler angles; the 2D ones are their Z.
inline Vec3 GetRotation(const Transform& t) { return t.EulerAngles(); }
/// With Z in (-180, 180].
Vec3 GetLocalRotation(const Transform& t);
inline float GetRotation2D(const Transform& t) { return t.EulerAngles().z; }
// Not folded as in `GetLocalRotation`: an angle of 270 stays 270 here and is -90 there.
inline float GetLocalRotation2D(const Transform& t) { return t.LocalEulerAngles().z; }
inline void SetRotation(Transform& t, Vec3 degrees) { t.SetEulerAngles(degrees); }
inline void SetLocalRotation(Transform& t, Vec3 degrees) { t.SetLocalEulerAngles(degrees); }
// Keeps the X and Y angles as they read at the call.
inline void SetRotation2D(Transform& t, float z) { t.SetEulerAngles(With(t.EulerAngles(), 2, z)); }
inline void SetLocalRotation2D(Transform& t, float z) { t.SetLocalEulerAngles(With(t.LocalEulerAngles(), 2, z)); }

}  // namespace TransformExtend

/// Component-wise products.
namespace VectorExtend {

// {2, 3, 4} and {5, 6, 7} give {10, 18, 28}; this is neither a dot nor a cross product.
inline Vec3 Multi(Vec3 a, Vec3 b) { return a * b; }
inline Vec3 Multi(Vec3 a, float x, float y, float z) { return a * Vec3(x, y, z); }
inline Vec2 Multi(Vec2 a, Vec2 b) { return a * b; }

}  // namespace VectorExtend

struct JumpData {
  float gravity = 0;
  float initialVelocity = 0;
};

struct JumpData3D {
  Vec3 gravity;
  Vec3 initialVelocity;
};

/// A formation: reference positions that other objects can be put into.
class ShapeTransform : public Component {
 public:
  std::vector<int> steps;
  // An entry may be null: it keeps its index, and `SetChildPos` passes over it.
  std::vector<Ref<Transform>> posList;

  // Null entries count too.
  int TotalPos() const { return static_cast<int>(posList.size()); }
  /// Gives each transform the local position of the entry at its index, where both exist.
  ShapeTransform& SetChildPos(const std::vector<Transform*>& transforms);
};

}  // namespace sky

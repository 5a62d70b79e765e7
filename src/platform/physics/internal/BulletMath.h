/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, and blends two
 * poses.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/Math.h"

namespace sky {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
// Bullet takes w last, while Quat's constructor below takes it first.
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline Pose FromBullet(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }

// A t of 0 gives `from` and 1 gives `to`; the rotation takes the shorter way round.
inline Pose Blend(const Pose& from, const Pose& to, float t) {
  return {Lerp(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t)};
}

}  // namespace sky

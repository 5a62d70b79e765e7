#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sky {

// Space is in metres with X right, Y up and Z forward. Angles are degrees unless a name says otherwise.
// Vectors start at zero and quaternions at the identity (GLM_FORCE_CTOR_INIT).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float KMH_PER_MPS = 3.6f;
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};

/// `position` is the lower-left corner.
struct Rect {
  Vec2 position;
  Vec2 size;

  Vec2 Max() const { return position + size; }
  Vec2 Center() const { return position + size * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= position.x && point.y >= position.y && point.x < Max().x && point.y < Max().y;
  }
  bool operator==(const Rect&) const = default;
};

struct Pose {
  Vec3 position;
  Quat rotation;
};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

/// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Where `value` lies between the two, clamped to [0, 1].
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float from, float to, float maxStep) {
  return from + glm::clamp(to - from, -maxStep, maxStep);
}

/// The `t` for a `Lerp` that eases towards a target at `rate` per second, whatever the frame rate.
inline float SmoothingFactor(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// The shortest turn from one angle to another, in [-180, 180].
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector(0);
}

inline Vec3 ProjectOnPlane(Vec3 vector, Vec3 unitNormal) { return vector - unitNormal * glm::dot(vector, unitNormal); }

inline Quat AngleAxis(float degrees, Vec3 unitAxis) { return glm::angleAxis(glm::radians(degrees), unitAxis); }

/// Roll about Z, then pitch about X (positive is nose down), then yaw about Y (positive turns right).
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that points Z along `forward` and Y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = UP);

}  // namespace sky

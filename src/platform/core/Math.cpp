#include "platform/core/Math.h"

namespace sky {
namespace {

float ToPositiveDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // Rounding noise just below zero must not read as a full turn.
  return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  // Looking straight up or down, yaw and roll are the same turn; it is all given to yaw.
  const bool isVertical = level < 1e-4f;
  const float yaw = isVertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(forward.x, forward.z);
  const float roll = isVertical ? 0 : std::atan2(axes[0].y, axes[1].y);
  return {ToPositiveDegrees(std::atan2(-forward.y, level)), ToPositiveDegrees(yaw), ToPositiveDegrees(roll)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3(0)) x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9f ? RIGHT : FORWARD, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace sky

/*
 * Each frame gathers the first finger's moves, adds them to an angle still to be turned, and spins
 * that off at a fixed fast rate before easing back to idling.
 */
#include "ui/garage/Rotation.h"

#include <cmath>
#include <utility>

#include "platform/core/Input.h"

namespace sky {
namespace {

/// How quickly the spin eases back to idling, per second.
constexpr float SETTLE_RATE = 6;

}  // namespace

void Rotation::Start() {
  targetRotation = 0;
  currentScaleSpeed = 1;
  // With the defaults 10 * 10 = 100 degrees per second. It is worked out once, so later changes to
  // either factor do not reach it.
  tempDelta = scaleSpeedIdle * speedRotation;
}

void Rotation::LateUpdate() {
  if (isDrag) return;
  FollowFirstFinger();
  AddDragToTarget();

  const float seconds = Time::Delta();
  const auto direction = static_cast<float>(rotateDir);
  if (const float step = tempDelta * seconds; std::abs(targetRotation) > step) {
    Turn(step * direction);
    // The direction is opposite in sign to the target, so this shrinks it. With a step of 2, a
    // target of 5 goes to 3, then 1; that 1 stays and joins the next drag.
    targetRotation += step * direction;
    currentScaleSpeed = scaleSpeedIdle;
  } else {
    currentScaleSpeed = Lerp(currentScaleSpeed, 1.0f, Clamp01(seconds * SETTLE_RATE));
    Turn(currentScaleSpeed * speedRotation * seconds * direction);
  }
}

void Rotation::FollowFirstFinger() {
  using enum PointerEvent::Kind;
  for (const InputEvent& event : Input::Events()) {
    const auto* touch = std::get_if<PointerEvent>(&event);
    if (!touch || (finger ? touch->finger != *finger : touch->kind != Down)) continue;
    if (touch->kind == Down) {
      finger = touch->finger;
      lastPos = touch->position;
    } else if (touch->kind == Move) {
      delta += touch->position - std::exchange(lastPos, touch->position);
    } else {
      finger.reset();
    }
  }
}

void Rotation::AddDragToTarget() {
  if (delta == Vec2()) return;
  const Vec2 degrees = std::exchange(delta, {}) * Vec2(xSensitivity, ySensitivity);
  targetRotation += degrees.x < 0 ? -glm::length(degrees) : glm::length(degrees);
  rotateDir = targetRotation > 0 ? -1 : 1;
}

void Rotation::Turn(float degrees) {
  Car->SetLocalRotation(glm::normalize(Car->LocalRotation() * FromEuler({0, degrees, 0})));
}

}  // namespace sky

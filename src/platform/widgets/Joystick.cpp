/*
 * Turns a finger or held keys into a direction at most 1 long. The handlers only record what is
 * held; `Refresh` works out the value, moves the knob and raises the event if it changed.
 */
#include "platform/widgets/Joystick.h"

#include <algorithm>
#include <utility>

namespace sky {

void Joystick::OnPointerMove(const Pointer& pointer) {
  const RectTransform& rect = GetRectTransform();
  fingerValue = (rect.ScreenToLocal(pointer.position) - rect.GetRect().Center()) / radius;
  Refresh();
}

void Joystick::OnPointerUp(const Pointer&, bool) {
  fingerValue.reset();
  Refresh();
}

void Joystick::OnKey(Key key, bool isDown) {
  std::erase(heldKeys, key);
  if (isDown) heldKeys.push_back(key);
  Refresh();
}

void Joystick::Refresh() {
  const auto held = [this](Key arrow, Key letter) {
    return std::ranges::any_of(heldKeys, [=](Key key) { return key == arrow || key == letter; });
  };
  // A finger overrules the keys, and opposite keys cancel out.
  Vec2 wanted = fingerValue.value_or(
      Vec2(held(Key::Right, Key::D) - held(Key::Left, Key::A), held(Key::Up, Key::W) - held(Key::Down, Key::S)));
  // Right and up give (1, 1), cut to about (0.71, 0.71); shorter values stay as they are.
  wanted /= std::max(1.0f, glm::length(wanted));
  if (std::exchange(value, wanted) == wanted) return;
  if (knob) knob->SetAnchoredPosition(value * radius);
  onValueChanged.Raise(value);
}

}  // namespace sky

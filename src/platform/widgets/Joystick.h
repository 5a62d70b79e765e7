#pragma once

#include <optional>

#include "platform/widgets/Control.h"

namespace sky {

/// An on-screen stick, also worked by the arrows and W, A, S, D.
class Joystick final : public Control {
 public:
  Joystick() { keys = {Key::Left, Key::Right, Key::Up, Key::Down, Key::W, Key::A, Key::S, Key::D}; }

  /// Moved from the centre by the value times `radius`. May be empty.
  Ref<RectTransform> knob;
  float radius = 100;

  /// X right and Y up, at most 1 long; zero when let go.
  Vec2 Value() const { return value; }
  Event<Vec2> onValueChanged;

 private:
  void OnPointerDown(const Pointer& pointer) override { OnPointerMove(pointer); }
  void OnPointerMove(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&, bool) override;
  void OnKey(Key key, bool isDown) override;
  bool KeepsDrags() const override { return true; }
  bool FollowsHeldKeys() const override { return true; }

  void Refresh();

  std::optional<Vec2> fingerValue;
  std::vector<Key> heldKeys;
  Vec2 value;
};

/// An unseen area that reports fingers, for turning a camera or a turntable.
class DragArea final : public Control {
 public:
  Event<const Pointer&> onDown, onDrag, onUp;

 private:
  void OnPointerDown(const Pointer& pointer) override { onDown.Raise(pointer); }
  void OnPointerMove(const Pointer& pointer) override { onDrag.Raise(pointer); }
  void OnPointerUp(const Pointer& pointer, bool) override { onUp.Raise(pointer); }
  bool KeepsDrags() const override { return true; }
};

}  // namespace sky

#pragma once

#include "platform/widgets/Control.h"

namespace sky {

/// Clicks when a finger is lifted over it, or when one of its keys goes down.
class Button final : public Control {
 public:
  Button() { pressShrink = 0.04f; }

  Event<> onClick;
  /// Raised before the `onClick` of any button: for a click sound.
  static inline RunLocal<Event<>> onAnyClick;

 private:
  void OnPointerUp(const Pointer&, bool isTap) override;
  void OnKey(Key, bool isDown) override;

  void Click();
};

/// A pedal: held for as long as any finger or key is on it.
class HoldButton final : public Control {
 public:
  HoldButton() { pressShrink = 0.07f; }

  bool IsHeld() const { return IsPressed(); }
  Event<bool> onHeldChanged;

 private:
  void OnPressChanged() override { onHeldChanged.Raise(IsHeld()); }
  bool KeepsDrags() const override { return true; }
  bool FollowsHeldKeys() const override { return true; }
};

/// A switch that each tap flips.
class Toggle final : public Control {
 public:
  /// Active while it is on, and while it is off. Either may be empty.
  Ref<GameObject> onLook, offLook;

  bool IsOn() const { return isOn; }
  /// Raises `onValueChanged` when that changes it.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  Event<bool> onValueChanged;

 private:
  void Awake() override { SetIsOnWithoutNotify(isOn); }
  void OnPointerUp(const Pointer&, bool isTap) override;

  bool isOn = false;
};

}  // namespace sky

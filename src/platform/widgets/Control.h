#pragma once

#include <vector>

#include "platform/core/Input.h"
#include "platform/widgets/RectTransform.h"

namespace sky {

/// A finger on a control, in screen pixels.
struct Pointer {
  int finger = 0;
  Vec2 position;
  Vec2 delta;  ///< since the last event
  Vec2 downPosition;
};

/// A widget that answers fingers and keys. It takes taps in its rectangle, and only the topmost one gets a tap.
/// A finger stays with the control that it went down on, unless a list around it takes the drag over.
class Control : public WidgetComponent {
 public:
  /// Keys that work it, while it shows and could be tapped. Of several such controls, the topmost gets the key.
  std::vector<Key> keys;
  /// How much it is drawn smaller while pressed.
  float pressShrink = 0;
  /// A child that is drawn `pressDepth` lower while it is pressed.
  Ref<GameObject> face;
  float pressDepth = 0;

  /// A control that is not interactable is drawn dimmed and answers nothing, but still covers what lies under it.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  /// Whether it is enabled and interactable, and nothing above it in the hierarchy locks it.
  bool CanRespond() const;

  /// When false it is only a picture, and taps go through.
  virtual bool TakesTaps() const { return true; }

  bool IsPressed() const { return pressCount > 0; }
  /// 0 to 1: follows `IsPressed`, and eases back after it.
  float PressAmount() const;

 protected:
  void OnEnable() override;
  /// Lets go of every finger and key.
  void OnDisable() override;

 private:
  friend class InputRouter;

  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerMove(const Pointer&) {}
  /// `isTap` when the finger was lifted over the control; not when it slid off or was taken away.
  virtual void OnPointerUp(const Pointer&, bool /*isTap*/) {}
  virtual void OnKey(Key, bool /*isDown*/) {}
  /// When the first finger or key arrives, and when the last one leaves.
  virtual void OnPressChanged() {}
  virtual void OnWheel(float /*notches*/) {}

  /// Whether it keeps a drag that a list around it would take over.
  virtual bool KeepsDrags() const { return false; }
  /// Whether it takes over a drag in this direction from a control inside it. Such a control also gets the wheel.
  virtual bool TakesOverDrag(Vec2 /*direction*/) const { return false; }
  /// Whether a key that is already down counts when the control comes within reach.
  virtual bool FollowsHeldKeys() const { return false; }

  bool interactable = true;
  int pressCount = 0;
  double releaseTime = -1;
};

}  // namespace sky

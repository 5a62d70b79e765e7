#pragma once

#include <vector>

#include "platform/core/Input.h"
#include "platform/widgets/Control.h"

namespace sky {

class InputField;

/// Hands each frame's raw input to the controls. For the widgets' own use.
class InputRouter {
 public:
  static InputRouter& Current();

  void RouteFrame();
  /// Takes every finger and key off the control.
  void LetGo(Control& control);

 private:
  struct Finger {
    Pointer pointer;
    Ref<Widget> origin;  // what it went down on, which may not answer itself but lie in a list that does
    Ref<Control> control;
    bool isDragging = false;
  };

  struct HeldKey {
    Key key;
    Ref<Control> control;
  };

  void Route(const PointerEvent& event);
  void Route(const KeyEvent& event);
  void Route(const WheelEvent& event);
  void Route(const TextEvent& event);

  void Drag(Finger& finger, Vec2 position);
  void Grab(Finger& finger, Control* control);
  void Release(Finger& finger, bool isTap);
  void Grab(HeldKey& held, Control* control);
  void Release(HeldKey& held);
  /// Follows controls that were covered, locked or uncovered under a finger or a key.
  void Review();
  void Focus(InputField* field);

  static Control* TopmostFor(Key key, bool isAlreadyHeld);
  static void CountPress(Control& control, int change);

  // Only `Route` adds and removes entries, so a handler may disable any control while one is in use.
  std::vector<Finger> fingers;
  std::vector<HeldKey> heldKeys;
  Ref<InputField> focused;
};

}  // namespace sky

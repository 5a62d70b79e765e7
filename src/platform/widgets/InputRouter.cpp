/*
 * Turns raw input events into calls on controls, and remembers which control holds each finger and
 * key. A frame starts with `Review`, which takes presses off controls that can no longer answer,
 * and then routes the events in order. `Grab` and `Release` come in pairs around a press and keep
 * the control's press count right. Handlers may disable controls and so come back in through
 * `LetGo`; hence state is changed before a handler is called.
 */
#include "platform/widgets/InputRouter.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "platform/core/App.h"
#include "platform/core/Registry.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/WidgetQuery.h"

namespace sky {
namespace {

/// How far a finger moves before it is a drag, as a share of the screen's height.
constexpr float DRAG_THRESHOLD = 0.015f;

RunLocal<InputRouter> router;

/// The nearest control at or above `widget` that can respond and that `accepts`.
template <class Test>
Control* FindUpward(const Widget* widget, Test accepts) {
  for (; widget; widget = widget->Parent()) {
    Control* control = widget->Get<Control>();
    // A control that fails either test does not end the search; one further up may still do.
    if (control && accepts(*control) && control->CanRespond()) return control;
  }
  return nullptr;
}

}  // namespace

InputRouter& InputRouter::Current() { return *router; }

void InputRouter::RouteFrame() {
  RunGuarded("Input", [this] { Review(); });
  for (const InputEvent& event : Input::Events()) {
    RunGuarded("Input", [&] { std::visit([this](const auto& typed) { Route(typed); }, event); });
  }
}

void InputRouter::LetGo(Control& control) {
  for (Finger& finger : fingers) {
    if (finger.control == &control) Release(finger, false);
  }
  for (HeldKey& held : heldKeys) {
    if (held.control == &control) Release(held);
  }
  if (focused.Get() == &control) Focus(nullptr);
}

void InputRouter::Route(const PointerEvent& event) {
  using Kind = PointerEvent::Kind;
  const auto known = std::ranges::find(fingers, event.finger, [](const Finger& each) { return each.pointer.finger; });
  if (known != fingers.end() && event.kind == Kind::Move) return Drag(*known, event.position);

  // Reached by a lift, and by a second press of a finger still listed, whose old press then ends
  // without a tap.
  if (known != fingers.end()) {
    // Taken out of the list before its control is told, so that a handler that ends up in `LetGo`
    // does not meet this finger again.
    Finger lifted = std::move(*known);
    fingers.erase(known);
    lifted.pointer.position = event.position;
    Release(lifted, event.kind == Kind::Up && lifted.control == WidgetQuery::ControlAt(event.position));
  }
  if (event.kind == Kind::Down) {
    Control* control = WidgetQuery::ControlAt(event.position);
    // The widget touched is kept beside the control, so a drag that starts on a plain picture can
    // still find the list around it.
    fingers.push_back({{event.finger, event.position, {}, event.position}, WidgetQuery::TopmostAt(event.position)});
    // A press on anything but an input field gives null here, which ends the typing.
    Focus(dynamic_cast<InputField*>(control));
    Grab(fingers.back(), control);
  }
}

void InputRouter::Route(const KeyEvent& event) {
  // Typing swallows key presses but not lifts, so a key held since before the focus is still
  // released.
  if (event.isDown && focused) {
    if (event.key == Key::Backspace) focused->Erase();
    if (event.key == Key::Enter || event.key == Key::Escape) Focus(nullptr);
    return;
  }
  const auto known = std::ranges::find(heldKeys, event.key, &HeldKey::key);
  if (event.isDown && known == heldKeys.end()) {
    // Listed even when no control wants the key, so that `Review` can hand it to one that appears
    // later. Repeated presses of a held key are ignored.
    Grab(heldKeys.emplace_back(HeldKey{event.key}), TopmostFor(event.key, false));
  } else if (!event.isDown && known != heldKeys.end()) {
    HeldKey lifted = std::move(*known);
    heldKeys.erase(known);
    Release(lifted);
  }
}

void InputRouter::Route(const WheelEvent& event) {
  const auto scrolls = [](const Control& each) { return each.TakesOverDrag({1, 0}) || each.TakesOverDrag({0, 1}); };
  if (Control* list = FindUpward(WidgetQuery::TopmostAt(event.position), scrolls)) list->OnWheel(event.notches);
}

void InputRouter::Route(const TextEvent& event) {
  if (focused) focused->Type(event.text);
}

void InputRouter::Drag(Finger& finger, Vec2 position) {
  // Stores the new position and subtracts the old: from (100, 50) to (104, 50) the delta is (4,
  // 0).
  finger.pointer.delta = position - std::exchange(finger.pointer.position, position);
  const Vec2 travel = position - finger.pointer.downPosition;
  // On a screen 1000 pixels high the finger must travel more than 15. This passes once per press,
  // so a list gets one chance to take over, judged by the direction so far.
  if (!finger.isDragging && glm::length(travel) > DRAG_THRESHOLD * App::Current().facts.screenSize.y) {
    finger.isDragging = true;
    Control* list = FindUpward(finger.origin.Get(), [&](const Control& each) { return each.TakesOverDrag(travel); });
    if (list && finger.control != list && !(finger.control && finger.control->KeepsDrags())) {
      // The first control sees its press end, with no tap, before the list sees one begin.
      Release(finger, false);
      Grab(finger, list);
    }
  }
  if (finger.control) finger.control->OnPointerMove(finger.pointer);
}

void InputRouter::Grab(Finger& finger, Control* control) {
  if (!control) return;
  finger.control = control;
  CountPress(*control, 1);
  // `OnPressChanged` may have disabled the control, and `LetGo` has then emptied the reference; a
  // down would now have no matching up.
  if (finger.control) control->OnPointerDown(finger.pointer);
}

void InputRouter::Release(Finger& finger, bool isTap) {
  // Emptied before any handler runs, so a nested `LetGo` cannot release the same press twice.
  Control* control = std::exchange(finger.control, {}).Get();
  if (!control) return;
  CountPress(*control, -1);
  // Two fingers on one control make one tap.
  control->OnPointerUp(finger.pointer, isTap && !control->IsPressed());
}

void InputRouter::Grab(HeldKey& held, Control* control) {
  if (!control) return;
  held.control = control;
  CountPress(*control, 1);
  if (held.control) control->OnKey(held.key, true);
}

void InputRouter::Release(HeldKey& held) {
  Control* control = std::exchange(held.control, {}).Get();
  if (!control) return;
  CountPress(*control, -1);
  control->OnKey(held.key, false);
}

void InputRouter::Review() {
  for (Finger& finger : fingers) {
    if (finger.control && !finger.control->CanRespond()) Release(finger, false);
  }
  for (HeldKey& held : heldKeys) {
    // A key stays with a control that can still be tapped. Otherwise it moves to the topmost one
    // that follows held keys, if there is one. A finger, above, is let go and not handed on.
    if (held.control && WidgetQuery::TapPoint(*held.control)) continue;
    Release(held);
    Grab(held, TopmostFor(held.key, true));
  }
  if (focused && !WidgetQuery::TapPoint(*focused)) Focus(nullptr);
}

void InputRouter::Focus(InputField* field) {
  if (focused == field) return;
  // The new field is stored first, as `onEndEdit` handlers may change the focus again; the next
  // line therefore reads `focused`, not `field`.
  if (const Ref<InputField> before = std::exchange(focused, field)) before->SetFocused(false);
  if (focused) focused->SetFocused(true);
}

Control* InputRouter::TopmostFor(Key key, bool isAlreadyHeld) {
  Control* top = nullptr;
  for (Control* control : Registry<Control>::All()) {
    if (std::ranges::find(control->keys, key) == control->keys.end()) continue;
    if ((isAlreadyHeld && !control->FollowsHeldKeys()) || !WidgetQuery::TapPoint(*control)) continue;
    // The registry's order says nothing about depth, so each candidate is compared with the best
    // so far.
    if (!top || WidgetQuery::IsAbove(control->GetObject(), top->GetObject())) top = control;
  }
  return top;
}

void InputRouter::CountPress(Control& control, int change) {
  const bool wasPressed = control.IsPressed();
  control.pressCount += change;
  // Only the steps between 0 and 1 count: a second finger, from 1 to 2, changes nothing that
  // shows.
  if (wasPressed == control.IsPressed()) return;
  control.releaseTime = Time::UnscaledNow();
  control.OnPressChanged();
}

}  // namespace sky

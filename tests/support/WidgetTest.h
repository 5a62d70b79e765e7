#pragma once

#include "platform/core/App.h"
#include "platform/core/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/WidgetQuery.h"
#include "support/AppTest.h"

namespace sky {

/// An empty canvas on a 1280 x 720 screen, on which a unit is a pixel, and fingers and keys to work it with.
class WidgetTest : public AppTest {
 protected:
  using Kind = PointerEvent::Kind;

  WidgetTest() { root.Add<Canvas>(); }

  /// `position` is from the parent's centre.
  template <class T>
  T& Put(Widget& parent, Vec2 position = {}, Vec2 size = {100, 100}) {
    Widget& widget = CreateWidget(parent, TypeName(typeid(T)), size);
    RectOf(widget).SetAnchoredPosition(position);
    return widget.GetOrAdd<T>();
  }

  static Vec2 PointOf(const Component& part) { return WidgetQuery::ScreenPoint(part.GetObject()); }

  // Each of these runs a frame.
  void Touch(Kind kind, Vec2 point, int finger = 0) {
    Input::Post(PointerEvent{kind, finger, point});
    RunFrames();
  }
  void TapAt(Vec2 point) {
    Input::Post(PointerEvent{Kind::Down, 0, point});
    Touch(Kind::Up, point);
  }
  void SetKey(Key key, bool isDown) {
    Input::Post(KeyEvent{key, isDown});
    RunFrames();
  }
  void Strike(Key key) {
    Input::Post(KeyEvent{key, true});
    SetKey(key, false);
  }

  Widget& root = GameObject::Create("Canvas");
};

}  // namespace sky

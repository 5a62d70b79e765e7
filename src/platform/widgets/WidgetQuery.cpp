/*
 * Answers what can be seen and tapped at a screen point by testing the registered graphics and
 * controls against masks, canvases, groups and draw order. A tap first finds the topmost widget
 * that takes it, then climbs the parents to the control that answers. The tap-point search runs
 * this backwards: it tries points on a control and keeps one that leads back to it. Visibility of
 * text uses the same cover test, but with graphics alone. Nothing is cached, so an answer holds
 * just for the moment of the call.
 */
#include "platform/widgets/WidgetQuery.h"

#include <algorithm>
#include <iterator>

#include "platform/core/App.h"
#include "platform/core/Registry.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Text.h"

namespace sky::WidgetQuery {
namespace {

template <class T>
T* Enabled(const GameObject& object) {
  T* component = object.Get<T>();
  return component && component->IsActiveAndEnabled() ? component : nullptr;
}

/// Whether the point is on the screen, and the widget on an enabled canvas with no mask that cuts the point off.
bool ShowsAt(const Widget& widget, Vec2 point) {
  if (!Rect{{}, App::Current().facts.screenSize}.Contains(point)) return false;
  for (const GameObject* object = &widget; object; object = object->Parent()) {
    // A widget's own mask is passed over, as it cuts off what lies below the widget and not the
    // widget itself.
    const RectMask* mask = object == &widget ? nullptr : Enabled<RectMask>(*object);
    if (mask && !mask->GetRectTransform().ContainsScreenPoint(point)) return false;
    // The nearest canvas decides and ends the climb, so masks above it are not asked. A widget
    // with no canvas at or above it does not show.
    if (const Canvas* canvas = object->Get<Canvas>()) return canvas->IsActiveAndEnabled();
  }
  return false;
}

bool LetsTapsThrough(const Widget& widget) {
  const CanvasGroup* group = Enabled<CanvasGroup>(widget);
  // One enabled group that refuses taps is enough, however far up it is; a group nearer to the
  // widget cannot take them back.
  return (group && !group->takesTaps) || (widget.Parent() && LetsTapsThrough(*widget.Parent()));
}

/// The upper of `top` and the widgets of `candidates` that take taps at the point.
template <class T, class TakesTaps>
Widget* Topmost(Widget* top, const std::vector<T*>& candidates, TakesTaps takesTaps, Vec2 point) {
  for (const T* candidate : candidates) {
    if (!std::invoke(takesTaps, candidate) || !candidate->GetRectTransform().ContainsScreenPoint(point)) continue;
    Widget& widget = candidate->GetObject();
    // The comparison is strict, so on a tie the widget found earlier stays.
    if (ShowsAt(widget, point) && !LetsTapsThrough(widget) && (!top || IsAbove(widget, *top))) top = &widget;
  }
  return top;
}

Widget* TopmostCoverAt(Vec2 point) { return Topmost(nullptr, Registry<Graphic>::All(), &Graphic::takesTaps, point); }

/// The canvas's place among the others, then the sibling indices down to the widget.
std::vector<int> DrawOrder(const Widget& widget) {
  if (const Canvas* canvas = widget.Get<Canvas>()) {
    const auto& all = Registry<Canvas>::All();
    // Canvases with equal sort orders are told apart by their place in the registry, which keeps
    // the order of their widgets from mixing.
    return {canvas->sortOrder, static_cast<int>(std::ranges::find(all, canvas) - all.begin())};
  }
  std::vector<int> order = widget.Parent() ? DrawOrder(*widget.Parent()) : std::vector<int>();
  order.push_back(widget.SiblingIndex());
  return order;
}

template <class T>
std::vector<T*> BottomFirst(std::vector<T*> components) {
  std::ranges::stable_sort(components, [](const T* a, const T* b) { return IsAbove(b->GetObject(), a->GetObject()); });
  return components;
}

}  // namespace

Widget* TopmostAt(Vec2 point) {
  // Starting from the topmost graphic lets a graphic that takes taps cover a control beneath it.
  return Topmost(TopmostCoverAt(point), Registry<Control>::All(), &Control::TakesTaps, point);
}

Control* ControlAt(Vec2 point) {
  for (const Widget* widget = TopmostAt(point); widget; widget = widget->Parent()) {
    Control* control = Enabled<Control>(*widget);
    // A tap on a button's label climbs to the button. The first control that takes taps ends the
    // search even when it cannot respond, so a locked button does not pass the tap on to a control
    // above it in the tree.
    if (control && control->TakesTaps()) return control->CanRespond() ? control : nullptr;
  }
  return nullptr;
}

Vec2 ScreenPoint(Widget& widget) {
  const RectTransform* rect = widget.Get<RectTransform>();
  return rect ? rect->LocalToScreen(rect->GetRect().Center()) : Vec2(widget.GetTransform().Position());
}

std::optional<Vec2> TapPoint(const Control& control) {
  if (!control.IsActiveAndEnabled()) return {};
  const RectTransform& rect = control.GetRectTransform();
  // The centre comes first, then left, right, top and bottom, so that a partly covered control is
  // still found. On a control 200 wide, the left point is 200 * 0.15 = 30 from the edge.
  for (const Vec2& share :
       {Vec2(0.5f, 0.5f), Vec2(0.15f, 0.5f), Vec2(0.85f, 0.5f), Vec2(0.5f, 0.85f), Vec2(0.5f, 0.15f)}) {
    const Vec2 point = rect.LocalToScreen(rect.GetRect().position + rect.Size() * share);
    if (ControlAt(point) == &control) return point;
  }
  return {};
}

std::optional<Vec2> TapPoint(Widget& widget) {
  for (const Control* control : widget.GetAllInChildren<Control>()) {
    if (const auto point = TapPoint(*control)) return point;
  }
  return {};
}

std::vector<Control*> Tappable() {
  std::vector<Control*> controls;
  std::ranges::copy_if(Registry<Control>::All(), std::back_inserter(controls),
                       [](const Control* control) { return TapPoint(*control).has_value(); });
  return BottomFirst(std::move(controls));
}

std::vector<Text*> Readable() {
  std::vector<Text*> texts;
  for (Graphic* graphic : Registry<Graphic>::All()) {
    auto* text = dynamic_cast<Text*>(graphic);
    if (!text || text->GetText().empty() || text->Alpha() * GroupAlpha(text->GetObject()) <= 0) continue;
    const Vec2 point = ScreenPoint(text->GetObject());
    const Widget* cover = TopmostCoverAt(point);
    // A text that is its own topmost cover stays readable, because no widget is above itself.
    if (ShowsAt(text->GetObject(), point) && !(cover && IsAbove(*cover, text->GetObject()))) texts.push_back(text);
  }
  return BottomFirst(std::move(texts));
}

float GroupAlpha(const Widget& widget) {
  const CanvasGroup* group = Enabled<CanvasGroup>(widget);
  return (group ? group->Alpha() : 1) * (widget.Parent() ? GroupAlpha(*widget.Parent()) : 1);
}

// The lists compare number by number, and a list that is the start of a longer one is less. A
// parent at {0, 1, 2} is thus below its child at {0, 1, 2, 0}.
bool IsAbove(const Widget& upper, const Widget& lower) { return DrawOrder(upper) > DrawOrder(lower); }

}  // namespace sky::WidgetQuery

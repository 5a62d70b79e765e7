#pragma once

#include <optional>
#include <vector>

#include "platform/widgets/RectTransform.h"

namespace sky {

class Control;
class Text;

/// What is on the screen, as a player would find it. Points are pixels from the lower-left corner.
namespace WidgetQuery {

/// The topmost widget that takes taps at the point, or null.
Widget* TopmostAt(Vec2 point);
/// The control that would answer a tap at the point, or null.
Control* ControlAt(Vec2 point);

/// The middle of the widget.
Vec2 ScreenPoint(Widget& widget);
/// A point on the screen at which the control would answer a tap; none while it is hidden, locked or covered.
std::optional<Vec2> TapPoint(const Control& control);
/// The same for the first control at or under the widget that has such a point.
std::optional<Vec2> TapPoint(Widget& widget);

/// Every control that has a tap point, bottom first.
std::vector<Control*> Tappable();
/// Every text with something to read that is on the screen, not faded out and not covered, bottom first.
std::vector<Text*> Readable();

/// The product of the alphas of the groups at and above the widget.
float GroupAlpha(const Widget& widget);
/// Whether `upper` is drawn after `lower`.
bool IsAbove(const Widget& upper, const Widget& lower);

}  // namespace WidgetQuery
}  // namespace sky

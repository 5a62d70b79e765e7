/*
 * Scrolls by moving the content's anchored position, from which the offset is read back, so no
 * second copy can disagree. Pointer moves shift the content at once and are summed up for
 * `LateUpdate`, which turns them into a speed while pressed and lets that speed run down
 * afterwards. Every move ends in `MoveTo`, which keeps it in range.
 */
#include "platform/widgets/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/WidgetQuery.h"

namespace sky {
namespace {

constexpr float FRICTION = 4;          // per second
constexpr float VELOCITY_FOLLOW = 25;  // per second: how fast the speed follows the finger's
constexpr float REST_SPEED = 10;       // units a second
constexpr float UNITS_PER_NOTCH = 200;

/// How far a move of the content along the list scrolls it.
float Along(Vec2 move, bool isHorizontal) { return isHorizontal ? -move.x : move.y; }

}  // namespace

float ScrollList::Offset() const { return Along(content->AnchoredPosition(), isHorizontal); }

float ScrollList::MaxOffset() const {
  const Vec2 excess = content->Size() - GetRectTransform().Size();
  // Content smaller than the window gives 0, which keeps the bounds in `MoveTo` in order.
  return std::max(0.0f, isHorizontal ? excess.x : excess.y);
}

void ScrollList::SetOffset(float offset) {
  velocity = 0;
  MoveTo(offset);
}

void ScrollList::ScrollTo(GameObject& item) {
  Canvas::RefreshAll();
  const RectTransform& window = GetRectTransform();
  // The move that would centre the item. One that lies 150 below the middle of a vertical list
  // adds 150 to the offset, and `MoveTo` cuts that short near the ends.
  const Vec2 toMiddle = window.GetRect().Center() - window.ScreenToLocal(WidgetQuery::ScreenPoint(item));
  SetOffset(Offset() + Along(toMiddle, isHorizontal));
}

void ScrollList::OnAdded() {
  Control::OnAdded();
  GetObject().GetOrAdd<RectMask>();
}

void ScrollList::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  // Leaves before the drag is taken, so a frame without time keeps it for the next and nothing is
  // divided by zero.
  if (!content || seconds <= 0) return;
  const float dragged = std::exchange(draggedThisFrame, 0);
  if (IsPressed()) {
    // Blending evens out jerky frames, and a finger that holds still brings the speed towards 0,
    // so letting go then does not fling the list.
    velocity = Lerp(velocity, dragged / seconds, SmoothingFactor(VELOCITY_FOLLOW, seconds));
    return;
  }
  // Also at rest, since the content may have shrunk.
  const float kept = 1 - SmoothingFactor(FRICTION, seconds);
  // Each frame moves by the speed it loses over `FRICTION`, so a glide covers the same distance at
  // any frame rate, but for the last bit below `REST_SPEED`.
  MoveTo(Offset() + velocity * (1 - kept) / FRICTION);
  velocity = std::abs(velocity) > REST_SPEED ? velocity * kept : 0;
}

void ScrollList::OnPointerDown(const Pointer&) { velocity = 0; }

void ScrollList::OnPointerMove(const Pointer& pointer) {
  const RectTransform& window = GetRectTransform();
  // Subtracting two converted points leaves the move in the window's units, free of its position.
  const Vec2 move = window.ScreenToLocal(pointer.position) - window.ScreenToLocal(pointer.position - pointer.delta);
  draggedThisFrame += Along(move, isHorizontal);
  MoveTo(Offset() + Along(move, isHorizontal));
}

// Multiplying by `FRICTION` makes a notch worth about 200 units: it adds a speed of 800, and the
// glide covers 800 / 4.
void ScrollList::OnWheel(float notches) { velocity -= notches * UNITS_PER_NOTCH * FRICTION; }

bool ScrollList::TakesOverDrag(Vec2 direction) const {
  // A list with nothing to scroll leaves the drag to others. An exact diagonal counts as vertical.
  return content && MaxOffset() > 0 && isHorizontal == (std::abs(direction.x) > std::abs(direction.y));
}

void ScrollList::MoveTo(float offset) {
  const float clamped = std::clamp(offset, 0.0f, MaxOffset());
  // Running into an end stops the glide, so no speed is left over there.
  if (clamped != offset) velocity = 0;
  const Vec2 position = content->AnchoredPosition();
  content->SetAnchoredPosition(isHorizontal ? Vec2(-clamped, position.y) : Vec2(position.x, clamped));
}

}  // namespace sky

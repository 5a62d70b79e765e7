#pragma once

#include "platform/widgets/Control.h"

namespace sky {

/// A window on a larger child, moved by dragging, by its own momentum and by the wheel. It clips what is under it.
class ScrollList final : public Control {
 public:
  /// Anchored, with its pivot, at the left edge of a horizontal list and at the top edge of a vertical one.
  Ref<RectTransform> content;
  bool isHorizontal = false;

  /// How far it is scrolled from the start, in units.
  float Offset() const;
  float MaxOffset() const;
  /// Clamps it, and stops any motion.
  void SetOffset(float offset);
  /// Brings an object inside the content as near to the middle as it can go.
  void ScrollTo(GameObject& item);

 private:
  void OnAdded() override;
  void LateUpdate() override;
  void OnPointerDown(const Pointer&) override;
  void OnPointerMove(const Pointer& pointer) override;
  void OnWheel(float notches) override;
  bool TakesOverDrag(Vec2 direction) const override;

  void MoveTo(float offset);

  float velocity = 0;  // units a second
  float draggedThisFrame = 0;
};

}  // namespace sky

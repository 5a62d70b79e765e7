#pragma once

#include <string>

#include "platform/core/Component.h"

namespace sky {

/// An object with a `RectTransform`.
using Widget = GameObject;

/// Named points of a rectangle, for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace Anchor

/// Distances inward from the four edges.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }
  Vec2 Min() const { return {left, bottom}; }
  Vec2 Total() const { return {left + right, bottom + top}; }
};

/// A widget's rectangle, held by anchors in its parent's. Units are the canvas's, with Y up.
///
/// The pivot is the object's `Transform`: moving either moves the other, and the transform's scale and Z rotation
/// apply about it. A widget's world position is its point on the screen, in pixels from the lower-left corner.
/// Every change takes effect at once, on inactive objects too.
class RectTransform final : public Component {
 public:
  /// While set, nothing at or under this rectangle answers a tap or a key, yet it still covers what lies under it.
  bool isLocked = false;

  /// Shares of the parent's rectangle, 0 to 1. Setting them keeps the anchored position and the size delta.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchorMin(Vec2 min) { SetAnchors(min, anchorMax); }
  void SetAnchorMax(Vec2 max) { SetAnchors(anchorMin, max); }
  void SetAnchors(Vec2 min, Vec2 max);

  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);

  /// The pivot's distance from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  /// The size less the span of the anchors: the size itself when they meet.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta);

  Vec2 Size() const { return anchorSpan + sizeDelta; }
  void SetSize(Vec2 size) { SetSizeDelta(size - anchorSpan); }
  /// In the object's own space, whose origin is the pivot.
  Rect GetRect() const { return {-pivot * Size(), Size()}; }

  /// The lower-left corner from the lower anchors, and the upper-right corner from the upper anchors.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
  void SetOffsets(Vec2 min, Vec2 max);

  /// Puts both anchors and the pivot on one point, such as `Anchor::TOP_LEFT`.
  void Pin(Vec2 anchor, Vec2 position, Vec2 size);
  /// Fills the parent.
  void Stretch(Insets insets = {});

  /// Moves the object under another rectangle, keeping its anchors and anchored position.
  void SetParent(GameObject& parent);
  /// Null when the parent has no rectangle.
  RectTransform* ParentRect() const;

  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  Vec2 LocalToScreen(Vec2 localPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  /// The upright box around the rectangle, in pixels.
  Rect ScreenBounds() const;

  Event<> onSizeChanged;

 private:
  void OnAdded() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Places the rectangle in its parent's, and passes any change of shape on to the children.
  void Resolve(Vec2 position);

  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  Vec2 sizeDelta{100};
  // As of the last `Resolve`.
  Vec2 anchoredPosition, anchorPoint, anchorSpan;
  Rect resolved;
};

/// A new child with a centred rectangle.
Widget& CreateWidget(GameObject& parent, std::string name, Vec2 size = {100, 100});

/// The object's rectangle, added when it has none.
inline RectTransform& RectOf(GameObject& object) { return object.GetOrAdd<RectTransform>(); }
inline RectTransform& RectOf(const Component& component) { return RectOf(component.GetObject()); }

/// A component that needs a rectangle, and adds one to its object when there is none.
class WidgetComponent : public Component {
 public:
  RectTransform& GetRectTransform() const { return *rectTransform; }

 protected:
  void OnAdded() override { rectTransform = &RectOf(*this); }

 private:
  RectTransform* rectTransform = nullptr;
};

}  // namespace sky

/*
 * Turns anchors, pivot, size delta and anchored position into the transform's local position and a
 * rectangle around the pivot. Changes of anchors, pivot, size or parent go through `Resolve`,
 * which works from the parent's current rectangle. When its own rectangle changes, it resolves the
 * children in turn and marks the layout rules on the children, the object and the parent as due.
 */
#include "platform/widgets/RectTransform.h"

#include <utility>

#include "platform/core/App.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Layout.h"

namespace sky {
namespace {

/// What a rectangle's anchors are shares of. A root canvas hangs at the middle of the screen.
Rect AreaAround(const RectTransform& rect) {
  if (const Canvas* canvas = rect.Get<Canvas>(); canvas && canvas->IsRoot()) {
    // The area has no size, so a root canvas's anchors have no effect and its size is its size
    // delta.
    return {Vec2(App::Current().facts.screenSize) * 0.5f, {}};
  }
  const RectTransform* parent = rect.ParentRect();
  return parent ? parent->GetRect() : Rect{};
}

void DirtyParentLayout(const GameObject& object) {
  if (GameObject* parent = object.Parent()) LayoutRule::SetDirty(*parent);
}

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin && max == anchorMax) return;
  anchorMin = min;
  anchorMax = max;
  // `AnchoredPosition` runs while `anchorPoint` is still the old one, so the distance is kept and
  // the rectangle moves with its anchors.
  Resolve(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 value) {
  pivot = value;
  Resolve(AnchoredPosition());
}

Vec2 RectTransform::AnchoredPosition() const {
  // The stored value is exact, and holds unless someone has moved the transform.
  const Vec2 local = GetTransform().LocalPosition();
  // Always subtracting would let rounding errors pile up over repeated calls of `Resolve`.
  return local == anchorPoint + anchoredPosition ? anchoredPosition : local - anchorPoint;
}

// A move alone leaves `GetRect` as it was, so it resolves no children and marks no rule as due.
void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition = position;
  GetTransform().SetLocalPosition({anchorPoint + position, GetTransform().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  if (std::exchange(sizeDelta, delta) != delta) Resolve(AnchoredPosition());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  // The reverse of `OffsetMin`: the pivot lies its share of the size delta beyond the lower-left
  // offset.
  Resolve(min + sizeDelta * pivot);
}

void RectTransform::Pin(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  sizeDelta = size;
  Resolve(position);
}

void RectTransform::Stretch(Insets insets) {
  anchorMin = Anchor::BOTTOM_LEFT;
  anchorMax = Anchor::TOP_RIGHT;
  // With 10 at the left and 30 at the right, the offsets are 10 and 10 - 40 = -30.
  SetOffsets(insets.Min(), insets.Min() - insets.Total());
}

void RectTransform::SetParent(GameObject& parent) {
  // Called before and after the move, since both the parent it leaves and the one it joins must
  // close or open a gap.
  DirtyParentLayout(GetObject());
  GetObject().SetParent(&parent, false);
  DirtyParentLayout(GetObject());
  Resolve(AnchoredPosition());
}

RectTransform* RectTransform::ParentRect() const {
  const GameObject* parent = GetObject().Parent();
  return parent ? parent->Get<RectTransform>() : nullptr;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  const Mat4& matrix = GetTransform().Matrix();
  const glm::mat2 axes(matrix);
  return glm::determinant(axes) == 0 ? Vec2() : glm::inverse(axes) * (screenPoint - Vec2(matrix[3]));
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const { return GetTransform().TransformPoint({localPoint, 0}); }

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  // A transform flattened to zero scale needs its own test: `ScreenToLocal` then answers the
  // pivot, which would count as a hit.
  return glm::determinant(glm::mat2(GetTransform().Matrix())) != 0 && GetRect().Contains(ScreenToLocal(screenPoint));
}

Rect RectTransform::ScreenBounds() const {
  const glm::mat2 axes(GetTransform().Matrix());
  // Adds up how far each side reaches along the screen's axes: 100 by 50 under a quarter turn
  // gives 50 by 100.
  const Vec2 size = glm::abs(axes[0] * Size().x) + glm::abs(axes[1] * Size().y);
  return {LocalToScreen(GetRect().Center()) - size * 0.5f, size};
}

void RectTransform::OnAdded() { Resolve(AnchoredPosition()); }

// Showing or hiding a child changes which members the parent's group lines up.
void RectTransform::OnEnable() { DirtyParentLayout(GetObject()); }

void RectTransform::OnDisable() { DirtyParentLayout(GetObject()); }

void RectTransform::Resolve(Vec2 position) {
  const Rect area = AreaAround(*this);
  anchorSpan = area.size * (anchorMax - anchorMin);
  anchorPoint = area.position + area.size * anchorMin + anchorSpan * pivot;
  SetAnchoredPosition(position);

  const Rect before = std::exchange(resolved, GetRect());
  // Ends the recursion where nothing changed. The rectangle includes the pivot's share, so a new
  // pivot also reaches the children, whose places are measured from it.
  if (before == resolved) return;
  for (GameObject* child : GetObject().Children()) {
    if (auto* rect = child->Get<RectTransform>()) rect->Resolve(rect->AnchoredPosition());
    // Marked even if the child kept its shape, since a rule such as `AspectRatioFitter` reads the
    // parent's size.
    LayoutRule::SetDirty(*child);
  }
  LayoutRule::SetDirty(GetObject());
  DirtyParentLayout(GetObject());
  // Raised last, when the children are resolved but the rules marked above may still be waiting. A
  // new pivot alone does not raise it.
  if (before.size != resolved.size) onSizeChanged.Raise();
}

Widget& CreateWidget(GameObject& parent, std::string name, Vec2 size) {
  Widget& widget = parent.CreateChild(std::move(name));
  widget.Add<RectTransform>().SetSizeDelta(size);
  return widget;
}

}  // namespace sky

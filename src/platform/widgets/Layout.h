#pragma once

#include "platform/widgets/RectTransform.h"

namespace sky {

/// Sets sizes or places by a rule, in the layout phase of a frame in which something it depends on changed.
/// A disabled one leaves everything where it is. After changing a field of a live one, call `SetDirty`.
class LayoutRule : public WidgetComponent {
 public:
  void SetDirty();
  /// Applies the rule now.
  virtual void Apply() = 0;

  /// Marks the object's own rules as due.
  static void SetDirty(GameObject& object);
  /// Applies every rule that is due, and those that become due by it.
  static void ApplyAllDue();

 protected:
  void OnEnable() override { SetDirty(); }

 private:
  bool isDue = false;
};

/// Lays out the rectangle and everything under it now.
void RebuildLayout(RectTransform& rect);

enum class LayoutKind { Row, Column, Grid };

/// Lines up the active children, from the left and from the top. It anchors each to its upper-left corner and
/// keeps their pivots. Changing the children's order needs a `SetDirty`.
class LayoutGroup final : public LayoutRule {
 public:
  LayoutKind kind = LayoutKind::Row;
  Vec2 spacing;
  Insets padding;
  /// Where the children gather when they do not fill the rectangle.
  Vec2 alignment = Anchor::CENTER;
  /// Makes the children as high as the row, or as wide as the column.
  bool stretchesAcross = false;
  /// For a grid, whose children are all given `cellSize`. With 0 columns it has as many as fit.
  Vec2 cellSize{100};
  int columns = 0;

  /// The size that holds the children and the padding.
  Vec2 PreferredSize() const;
  void Apply() override;

 private:
  std::vector<RectTransform*> Members() const;
  int GridColumns(int count) const;
};

/// Keeps its object out of its parent's layout group.
class IgnoreLayout final : public WidgetComponent {};

/// Sizes its rectangle to the `LayoutGroup` or the `Text` on the same object.
class ContentSizeFitter final : public LayoutRule {
 public:
  bool fitsWidth = false, fitsHeight = false;
  /// A text that needs more than this shrinks.
  Vec2 maxSize{1e6f};

  void Apply() override;
};

enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class AspectRatioFitter final : public LayoutRule {
 public:
  AspectMode mode = AspectMode::FitInParent;

  /// Width over height.
  float AspectRatio() const { return aspectRatio; }
  void SetAspectRatio(float ratio);

  void Apply() override;

 private:
  float aspectRatio = 1;
};

}  // namespace sky

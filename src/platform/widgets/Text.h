#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/widgets/Graphic.h"

namespace sky {

struct TextLayout;

enum class FontWeight { Bold, Black };

/// Lengths are in canvas units.
struct TextStyle {
  float size = 40;
  FontWeight weight = FontWeight::Black;
  Vec2 alignment = Anchor::CENTER;
  /// Breaks lines at the rectangle's width: at spaces, and between Japanese characters.
  bool wraps = false;
  /// Makes the type smaller, down to a third, until the text fits its rectangle.
  bool shrinksToFit = true;
  float lineSpacing = 1.2f;  ///< times the size
  float outlineWidth = 0;
  Color outlineColor = BLACK;
  Vec2 shadowOffset;  ///< zero for no shadow
  Color shadowColor = BLACK.WithAlpha(0.5f);
};

/// UTF-8 text. "\n" starts a line and "<color=#RRGGBB>...</color>" tints a stretch; an unknown tag shows as it is.
/// Nothing is measured until the text is drawn or a layout asks, so setting it each frame is cheap.
class Text final : public Graphic {
 public:
  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  /// As the player reads it, without tags.
  std::string PlainText() const;

  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);
  /// For changing one thing: `text.EditStyle().wraps = true`.
  TextStyle& EditStyle();

  /// What it needs at its full size: the width without wrapping, and the height at its present width.
  Vec2 PreferredSize() const;
  /// The share of the style's size that it is drawn at; below 1 when it had to shrink.
  float FittedScale() const;
  /// Whether it reaches beyond its rectangle even so.
  bool Overflows() const;

  /// Raised when the text or the style changes.
  Event<> onLayoutDirty;

  void Draw(QuadWriter& out) override;

 private:
  void Invalidate();
  const TextLayout& Layout() const;

  std::string text;
  TextStyle style;
  mutable std::shared_ptr<const TextLayout> layout;
  mutable Vec2 layoutSize;
};

}  // namespace sky

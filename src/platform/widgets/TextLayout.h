#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/Text.h"

namespace sky {

/// Where each glyph of a text goes in a rectangle.
struct TextLayout {
  struct Glyph {
    char32_t character;
    std::optional<Color> tagColor;
    Vec2 pen;  ///< from the rectangle's lower-left corner
  };

  /// One of the passes that a text is drawn in: shadow, outline and letters.
  struct Layer {
    Vec2 offset;
    float grow;
    Color color;
    bool takesTagColors = false;

    Color ColorOf(const Glyph& glyph) const;
  };

  TextLayout(std::string_view text, const TextStyle& style, Vec2 size);

  /// At full size: the width without wrapping, and the height when wrapped at `width`.
  static Vec2 Measure(std::string_view text, const TextStyle& style, float width);
  static std::string WithoutTags(std::string_view text);

  /// Bottom first.
  std::vector<Layer> Layers(const TextStyle& style, Color color) const;

  std::vector<Glyph> glyphs;  ///< without the spaces
  float scale = 1;
  bool overflows = false;
};

}  // namespace sky

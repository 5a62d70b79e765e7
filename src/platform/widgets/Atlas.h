#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/widgets/CanvasDrawing.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Text.h"

namespace sky {

/// One texture for glyphs and painted sprites alike, so that a screen is drawn in few batches.
/// It grows taller as it fills; when it is full it starts afresh, and what is still in use is painted again.
/// Each picture goes where its top edge lies highest, so that small ones fill in beside tall ones.
class Atlas {
 public:
  struct Entry {
    TextureRegion region;
    Rect pixels;  ///< for a glyph, from the pen
    /// For a sliced sprite whose middle is all one colour, which is then drawn without a texture.
    std::optional<Color> flatMiddle;
  };

  static Atlas& Current();

  // An entry is good until the next call.

  /// `size` and `grow` are pixels.
  const Entry& Glyph(FontWeight weight, char32_t character, float size, float grow);
  /// At about `pixelSize`.
  const Entry& Painted(const Sprite& sprite, Vec2 pixelSize);

 private:
  static constexpr int SIDE = 2048;  ///< the width, and the greatest height

  TextureRegion Store(const Bitmap& bitmap);
  /// Adds a step to the height, and moves every entry over.
  void Grow();

  /// Columns `x` to `x + width` are taken from the top down to row `bottom`.
  struct Span {
    int x, width, bottom;
  };

  /// Where a picture of `size` would go: its corner, or none if it would reach past the tallest texture. Pictures are
  /// never wider or taller than that texture.
  std::optional<Int2> Place(Int2 size) const;
  void Take(Int2 corner, Int2 size);

  std::shared_ptr<Texture> texture;
  std::unordered_map<uint64_t, Entry> glyphs, sprites;
  std::vector<Span> outline{{0, SIDE, 0}};  ///< left to right, across the whole width
};

}  // namespace sky

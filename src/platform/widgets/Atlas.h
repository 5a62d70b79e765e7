#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/widgets/CanvasDrawing.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Text.h"

namespace sky {

/// One texture for glyphs and painted sprites alike, so that a screen is drawn in few batches.
/// It grows taller as it fills; when it is full it starts afresh, and what is still in use is painted again.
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
  TextureRegion Store(const Bitmap& bitmap);
  /// Doubles the height, and moves every entry over.
  void Grow();

  std::shared_ptr<Texture> texture;
  std::unordered_map<uint64_t, Entry> glyphs, sprites;
  // Pictures are put side by side on shelves, each as high as its highest.
  Int2 cursor;
  int shelfHeight = 0;
};

}  // namespace sky

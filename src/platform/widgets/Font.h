#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/widgets/Sprite.h"
#include "platform/widgets/Text.h"

struct FT_FaceRec_;

namespace sky {

/// A white glyph, with a clear pixel all round.
struct GlyphPicture {
  Bitmap bitmap;
  Int2 offset;  ///< of the lower-left corner, from the pen
};

/// One weight of the game's typeface. It is read when first needed, and kept for the life of the process.
class Font {
 public:
  /// Throws when the font is not installed.
  static Font& Get(FontWeight weight);

  bool Has(char32_t character) const;
  /// As a share of the type size.
  float Advance(char32_t character);
  /// `grow` fattens the glyph all round, for an outline. Both lengths are pixels.
  GlyphPicture Paint(char32_t character, float size, float grow);

 private:
  explicit Font(const std::string& file);

  std::shared_ptr<FT_FaceRec_> face;
  std::unordered_map<char32_t, float> advances;
};

}  // namespace sky

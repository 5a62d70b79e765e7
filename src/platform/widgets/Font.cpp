/*
 * Reads a typeface through FreeType, measures its characters and paints them as white pictures
 * whose alpha is the coverage. `Get` opens a weight at its first use. Advances are remembered per
 * character, while `Paint` does its work anew at each call.
 */
#include "platform/widgets/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <cmath>
#include <stdexcept>

namespace sky {
namespace {

constexpr std::string_view FONT_FOLDER = "/usr/share/fonts/opentype/mplus/";

// FreeType's 26.6 lengths count 64ths: 1.5 pixels become 96.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
  const Int2 inner(glyph.bitmap.width, glyph.bitmap.rows);
  const Int2 size = inner + 2;
  GlyphPicture picture{{size, std::vector<Color32>(size.x * size.y, {255, 255, 255, 0})},
                       {glyph.left - 1, glyph.top - inner.y - 1}};
  for (int row = 0; row < inner.y; ++row) {
    for (int x = 0; x < inner.x; ++x) {
      picture.bitmap.pixels[(inner.y - row) * size.x + x + 1].a = glyph.bitmap.buffer[row * glyph.bitmap.pitch + x];
    }
  }
  return picture;
}

}  // namespace

Font& Font::Get(FontWeight weight) {
  if (weight == FontWeight::Bold) {
    static Font bold("Mplus2-Bold.otf");
    return bold;
  }
  static Font black("Mplus2-Black.otf");
  return black;
}

Font::Font(const std::string& file) {
  const std::string path = std::string(FONT_FOLDER) + file;
  FT_Library library = nullptr;
  FT_Face opened = nullptr;
  if (FT_Init_FreeType(&library) || FT_New_Face(library, path.c_str(), 0, &opened)) {
    FT_Done_FreeType(library);
    throw std::runtime_error("Cannot read the font " + path + " (package fonts-mplus)");
  }
  // The face lives inside the library, so closing the library frees both.
  face.reset(opened, [library](FT_Face) { FT_Done_FreeType(library); });
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(face.get(), character) != 0; }

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = advances.try_emplace(character);
  if (isNew) {
    FT_Fixed units = 0;
    // Unscaled units do not depend on the size last set by `Paint`. An advance of 500 in an em of
    // 1000 gives 0.5.
    FT_Get_Advance(face.get(), FT_Get_Char_Index(face.get(), character), FT_LOAD_NO_SCALE, &units);
    entry->second = static_cast<float>(units) / face->units_per_EM;
  }
  return entry->second;
}

GlyphPicture Font::Paint(char32_t character, float size, float grow) {
  FT_Glyph glyph = nullptr;
  // At 72 dots per inch a point is a pixel, so the size can be given in pixels.
  if (FT_Set_Char_Size(face.get(), 0, ToFixed(size), 72, 72) ||
      FT_Load_Char(face.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->glyph, &glyph)) {
    return {};
  }
  if (FT_Stroker stroker = nullptr; grow > 0 && !FT_Stroker_New(glyph->library, &stroker)) {
    FT_Stroker_Set(stroker, ToFixed(grow), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border, which is filled when rendered and so gives a
    // fatter glyph, not a hollow ring.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  GlyphPicture picture;
  // On success the bitmap takes the outline's place in `glyph`; on failure the outline stays.
  // Either way one release below is enough.
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return picture;
}

}  // namespace sky

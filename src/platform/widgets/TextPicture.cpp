/*
 * Lays a text out once, then builds its picture by stamping glyph bitmaps over one another, layer
 * by layer from the bottom up. The texture variant defers the same painting to a callback, so
 * nothing is laid out until the texture asks for its pixels.
 */
#include "platform/widgets/TextPicture.h"

#include "platform/render/Texture.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/TextLayout.h"

namespace sky {
namespace {

void Stamp(Bitmap& target, const GlyphPicture& glyph, Int2 pen, Color color) {
  for (int y = 0; y < glyph.bitmap.size.y; ++y) {
    for (int x = 0; x < glyph.bitmap.size.x; ++x) {
      const Int2 at = pen + glyph.offset + Int2(x, y);
      const float alpha = color.a * glyph.bitmap.pixels[y * glyph.bitmap.size.x + x].a / 255;
      // Parts of a glyph beyond the bitmap are cut off here. Skipping zero alpha also keeps the
      // division below from being 0 / 0 on a clear pixel.
      if (alpha == 0 || !Rect{{}, target.size}.Contains(at)) continue;
      Color32& pixel = target.pixels[at.y * target.size.x + at.x];
      // Alpha 0.5 over a pixel of alpha 0.5 gives a total of 0.75, and the new colour weighs 0.5 /
      // 0.75, or two thirds. Over a clear pixel it weighs 1, so the fill colour does not tint it.
      const float total = Lerp(pixel.ToColor().a, 1.0f, alpha);
      pixel = Lerp(pixel.ToColor(), color, alpha / total).WithAlpha(total);
    }
  }
}

}  // namespace

Bitmap PaintText(std::string_view text, Int2 size, const TextStyle& style, Color color, Color background) {
  const TextLayout layout(text, style, size);
  const std::vector<TextLayout::Layer> layers = layout.Layers(style, color);
  // Clear pixels take the colour of the text's edge, so that filtering draws no fringe.
  const Color32 fill = background.a > 0 ? background : layers.front().color.WithAlpha(0);
  Bitmap bitmap{size, std::vector<Color32>(size.x * size.y, fill)};
  for (const TextLayout::Layer& layer : layers) {
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
      Stamp(bitmap, Font::Get(style.weight).Paint(glyph.character, style.size * layout.scale, layer.grow),
            glm::round(glyph.pen + layer.offset), layer.ColorOf(glyph));
    }
  }
  return bitmap;
}

std::shared_ptr<Texture> TextTexture(std::string text, Int2 size, const TextStyle& style, Color color,
                                     Color background) {
  // The callback runs after this call has returned, so it holds its own copies of the style and
  // the text.
  auto texture = std::make_shared<Texture>(size, [=, text = std::move(text)](Texture& target) {
    target.SetRegion({}, size, PaintText(text, size, style, color, background).pixels);
  });
  texture->hasMipmaps = true;
  texture->isStatic = true;
  return texture;
}

}  // namespace sky

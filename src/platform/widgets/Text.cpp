/*
 * Keeps a text and its style, and lays them out only when something asks. Changes drop the cached
 * layout and mark the object's layout rules as due; `Layout` rebuilds it on the next use. `Draw`
 * then walks the layers from back to front and takes each glyph from the atlas.
 */
#include "platform/widgets/Text.h"

#include "platform/widgets/Atlas.h"
#include "platform/widgets/CanvasDrawing.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/TextLayout.h"

namespace sky {

void Text::SetText(std::string_view value) {
  if (value == text) return;
  text = value;
  Invalidate();
}

std::string Text::PlainText() const { return TextLayout::WithoutTags(text); }

void Text::SetStyle(const TextStyle& value) {
  style = value;
  Invalidate();
}

TextStyle& Text::EditStyle() {
  // Runs before the caller's change, which works because the layout is rebuilt later. A reference
  // kept and written to after that would go unnoticed.
  Invalidate();
  return style;
}

Vec2 Text::PreferredSize() const { return TextLayout::Measure(text, style, GetRectTransform().Size().x); }

float Text::FittedScale() const { return Layout().scale; }

bool Text::Overflows() const { return Layout().overflows; }

void Text::Draw(QuadWriter& out) {
  const TextLayout& placed = Layout();
  const Vec2 origin = GetRectTransform().GetRect().position;
  const float resolution = out.PixelsPerUnit();
  for (const TextLayout::Layer& layer : placed.Layers(style, GetColor())) {
    const Vec2 offset = glm::round(layer.offset * resolution);
    for (const TextLayout::Glyph& glyph : placed.glyphs) {
      // Asked for at its final pixel size, with the shrinking included; dividing by `resolution`
      // below leads back to units.
      const Atlas::Entry& entry = Atlas::Current().Glyph(
          style.weight, glyph.character, style.size * placed.scale * resolution, layer.grow * resolution);
      const Vec2 corner = out.Snap(origin + glyph.pen) + (entry.pixels.position + offset) / resolution;
      out.Add({corner, entry.pixels.size / resolution}, entry.region, layer.ColorOf(glyph));
    }
  }
}

void Text::Invalidate() {
  layout.reset();
  LayoutRule::SetDirty(GetObject());
  onLayoutDirty.Raise();
}

const TextLayout& Text::Layout() const {
  const Vec2 size = GetRectTransform().Size();
  // Comparing the size on each use catches a resized rectangle without listening for it.
  if (!layout || size != layoutSize) layout = std::make_shared<TextLayout>(text, style, layoutSize = size);
  return *layout;
}

}  // namespace sky

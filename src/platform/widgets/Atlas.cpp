/*
 * Paints glyphs and sprites on first demand, packs the pictures into one texture and answers with
 * where each lies. A request becomes a 64-bit key; on a miss the bitmap goes to Store, which finds
 * a corner with Place, lets Grow make the texture tall enough, marks the corner with Take and
 * copies the pixels in. The outline spans the greatest height, not the present one, so a corner
 * may lie below the texture's edge until Grow has run.
 */
#include "platform/widgets/Atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/RunLocal.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Font.h"

namespace sky {
namespace {

// Rows at first, and then at each growth. Few screens fill more, so it grows only as far as it is filled: a row is 8 kB
// on the graphics device, which alone holds the pictures once they are drawn.
constexpr int FIRST_HEIGHT = 512;
constexpr int GROWTH = 256;
// Pixels. Anything shown larger is stretched.
constexpr float MAX_SPRITE_SIDE = 640;
constexpr float MAX_TYPE_SIZE = 400;
constexpr float MAX_PIXELS_PER_UNIT = 4;
// Sizes of 30.3 and 30.6 both round to 61 steps, and so share one picture painted at 30.5.
constexpr float TYPE_STEPS_PER_PIXEL = 2;

RunLocal<Atlas> atlas;

// Counts only pixels wholly inside the borders, so the start rounds up and the end down. For a 40
// unit sprite with borders of 9 and a 60 pixel bitmap, these are columns 14 to 45. None if the
// borders leave no middle.
std::optional<Color> FlatMiddle(const Bitmap& bitmap, const Sprite& sprite) {
  const Vec2 scale = Vec2(bitmap.size) / sprite.size;
  const Int2 first = glm::ceil(sprite.border.Min() * scale);
  const Int2 end = (sprite.size - sprite.border.Total() + sprite.border.Min()) * scale;
  if (first.x >= end.x || first.y >= end.y) return {};
  const Color32 color = bitmap.pixels[first.y * bitmap.size.x + first.x];
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      if (bitmap.pixels[y * bitmap.size.x + x] != color) return {};
    }
  }
  return color.ToColor();
}

}  // namespace

Atlas& Atlas::Current() { return *atlas; }

const Atlas::Entry& Atlas::Glyph(FontWeight weight, char32_t character, float size, float grow) {
  // At a size of 800 this is 0.5: the glyph is painted at 400, and dividing by it below restores
  // the measures for 800.
  const float reduction = std::min(1.0f, MAX_TYPE_SIZE / size);
  const auto steps = [](float pixels) { return static_cast<uint64_t>(std::lround(pixels * TYPE_STEPS_PER_PIXEL)); };
  // The fields must not overlap: 24 bits for the character, 20 for the size, 16 for the growth,
  // then the weight.
  const uint64_t key = character | steps(size) << 24 | steps(grow) << 44 | static_cast<uint64_t>(weight) << 60;
  if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

  const float pixelsPerStep = reduction / TYPE_STEPS_PER_PIXEL;
  const GlyphPicture picture =
      Font::Get(weight).Paint(character, steps(size) * pixelsPerStep, steps(grow) * pixelsPerStep);
  Entry entry{Store(picture.bitmap), {Vec2(picture.offset) / reduction, Vec2(picture.bitmap.size) / reduction}};
  // Inserted only after Store has returned, since Store may empty the maps or rescale what is in
  // them.
  return glyphs[key] = std::move(entry);
}

const Atlas::Entry& Atlas::Painted(const Sprite& sprite, Vec2 pixelSize) {
  const Vec2 limit = glm::min(sprite.size * MAX_PIXELS_PER_UNIT, MAX_SPRITE_SIDE);
  const Int2 size = glm::round(glm::clamp(pixelSize, Vec2(1), limit));
  const uint64_t key = static_cast<uint64_t>(sprite.paintId) << 32 | size.x << 16 | size.y;
  if (const auto found = sprites.find(key); found != sprites.end()) return found->second;

  const Bitmap bitmap = sprite.paint(size);
  Entry entry{Store(bitmap), {{}, size}, FlatMiddle(bitmap, sprite)};
  return sprites[key] = std::move(entry);
}

TextureRegion Atlas::Store(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  // The edge is repeated once all round, so that filtering never reads a neighbour.
  const Int2 padded = bitmap.size + 2;
  std::vector<Color32> pixels;
  pixels.reserve(padded.x * padded.y);
  for (int y = 0; y < padded.y; ++y) {
    for (int x = 0; x < padded.x; ++x) {
      // For a picture 3 pixels wide, the padded columns 0 to 4 read columns 0, 0, 1, 2, 2.
      const Int2 source = glm::clamp(Int2(x - 1, y - 1), Int2(0), bitmap.size - 1);
      pixels.push_back(bitmap.pixels[source.y * bitmap.size.x + source.x]);
    }
  }

  std::optional<Int2> found = Place(padded);
  if (!found) {
    // A new texture, since this frame's list may already point into the old one.
    *this = {};
    found = Int2(0);
  }
  const Int2 corner = *found;
  if (!texture) {
    texture = std::make_shared<Texture>(Int2(SIDE, FIRST_HEIGHT));
    texture->isHeldByDevice = true;
  }
  while (corner.y + padded.y > texture->Size().y) Grow();
  Take(corner, padded);
  texture->SetRegion(corner, padded, pixels);
  // Read after any growth, or the shares would be of the wrong height. The uv leaves out the
  // padding.
  const Vec2 side = texture->Size();
  const Rect uv{Vec2(corner + 1) / side, Vec2(bitmap.size) / side};
  return {texture, uv};
}

// Tries the left end of each span as the picture's left edge; its top is then the deepest bottom
// among the spans it would cover. On a tie the leftmost wins.
std::optional<Int2> Atlas::Place(Int2 size) const {
  std::optional<Int2> best;
  for (auto first = outline.begin(); first != outline.end() && first->x + size.x <= SIDE; ++first) {
    int top = 0;
    for (auto span = first; span != outline.end() && span->x < first->x + size.x; ++span) {
      top = std::max(top, span->bottom);
    }
    if (top + size.y <= SIDE && (!best || top < best->y)) best = Int2(first->x, top);
  }
  return best;
}

// Rebuilds the outline from left to right. A 150 by 30 picture at (200, 0) splits an empty span of
// 200 to 2048 into 150 columns with bottom 30 and 1698 with bottom 0. Room left above the picture
// is given up.
void Atlas::Take(Int2 corner, Int2 size) {
  const int end = corner.x + size.x;
  std::vector<Span> taken;
  taken.reserve(outline.size() + 2);
  for (const Span& span : outline) {
    const int spanEnd = span.x + span.width;
    if (span.x < corner.x) taken.push_back({span.x, std::min(spanEnd, corner.x) - span.x, span.bottom});
    if (span.x <= corner.x && corner.x < spanEnd) taken.push_back({corner.x, size.x, corner.y + size.y});
    if (spanEnd > end) {
      const int x = std::max(span.x, end);
      taken.push_back({x, spanEnd - x, span.bottom});
    }
  }
  // Neighbours as deep as each other become one, which keeps the outline short.
  outline.clear();
  for (const Span& span : taken) {
    if (!outline.empty() && outline.back().bottom == span.bottom) {
      outline.back().width += span.width;
    } else {
      outline.push_back(span);
    }
  }
}

// From 512 to 768 rows, a v of 0.6 becomes 0.4. At the greatest height nothing would be added, so
// the loop in Store ends only because Place refuses corners that reach further.
void Atlas::Grow() {
  const Int2 size = texture->Size();
  auto taller = std::make_shared<Texture>(Int2(size.x, std::min(size.y + GROWTH, SIDE)), texture);
  // Entries keep their pixels, which are a smaller share of the taller texture.
  const float shrink = static_cast<float>(size.y) / taller->Size().y;
  for (auto* entries : {&glyphs, &sprites}) {
    for (auto& [key, entry] : *entries) {
      if (entry.region.texture != texture) continue;
      entry.region = {taller, {entry.region.uv.position * Vec2(1, shrink), entry.region.uv.size * Vec2(1, shrink)}};
    }
  }
  texture = std::move(taller);
}

}  // namespace sky

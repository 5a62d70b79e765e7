/*
 * Draws images as quads or fans, and makes the sprites that they show. `Image::Draw` sends a
 * sprite with a border to `DrawSliced`, unless the fill is radial, and draws the rest in one
 * piece. Both get their pixels from `Look`, which takes the sprite's own texture or has the atlas
 * paint it at the size needed. Lazy textures are made at that moment, and can be dropped and made
 * again.
 */
#include "platform/widgets/Image.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/Registry.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/CanvasDrawing.h"

namespace sky {
namespace {

/// Square pixels from which a flat middle is worth a batch of its own.
constexpr float FLAT_MIDDLE_AREA = 200 * 200;

/// Rounds up to one of a few steps for each doubling, so that a changing size does not repaint every frame.
float Stepped(float value, float stepsPerDoubling) {
  // With 6 steps, 100 pixels become 2^(40/6), about 101.6, and so does any size from there down to
  // about 90.6.
  return std::exp2(std::ceil(std::log2(value) * stepsPerDoubling) / stepsPerDoubling);
}

Atlas::Entry Look(Sprite& sprite, Vec2 pixelSize) {
  if (const auto& texture = sprite.GetTexture()) return {{texture}};
  return Atlas::Current().Painted(sprite, pixelSize);
}

void DrawSliced(QuadWriter& out, Rect rect, Sprite& sprite, Color color) {
  // How many times the border, less its overhang, fits on each axis. The floor avoids a division
  // by zero when nothing is left of it.
  const Vec2 room = rect.size / glm::max(sprite.border.Total() - sprite.overhang.Total(), 1e-3f);
  // The tighter axis shrinks both, so corners keep their shape: a border of 80 in a width of 60
  // gives 0.75.
  const float shrink = std::min({1.0f, room.x, room.y});
  const Atlas::Entry look = Look(sprite, sprite.size * out.PixelsPerUnit() * Stepped(shrink, 3));

  const Vec2 low = sprite.border.Min(), high = sprite.border.Total() - low;
  // The picture reaches past the rectangle by its overhang, which shrinks along with the border.
  const Vec2 min = rect.position - sprite.overhang.Min() * shrink;
  const Vec2 max = min + rect.size + sprite.overhang.Total() * shrink;
  // Neighbouring cells share these snapped lines, so no gap or overlap shows between them.
  const std::array<Vec2, 4> cuts{out.Snap(min), out.Snap(min + low * shrink), out.Snap(max - high * shrink),
                                 out.Snap(max)};
  // The same cuts as shares of the sprite: borders of 20 in a size of 100 give 0, 0.2, 0.8 and 1.
  const std::array<Vec2, 4> shares{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
  const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
    const Vec2 corner(lines[x].x, lines[y].y);
    return Rect{corner, Vec2(lines[x + 1].x, lines[y + 1].y) - corner};
  };

  const Vec2 middle = cell(cuts, 1, 1).size * out.PixelsPerUnit();
  // A clear middle is skipped at any size. A coloured one becomes a plain quad only when large:
  // 300 by 150 pixels is enough, 100 by 100 is not.
  const bool isMiddleFlat = look.flatMiddle && (look.flatMiddle->a == 0 || middle.x * middle.y > FLAT_MIDDLE_AREA);
  if (isMiddleFlat && look.flatMiddle->a > 0) out.Add(cell(cuts, 1, 1), {}, color * *look.flatMiddle);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (x != 1 || y != 1 || !isMiddleFlat) out.Add(cell(cuts, x, y), look.region.Cut(cell(shares, x, y)), color);
    }
  }
}

/// The middle of the unit square, then the points of its edge between two angles, clockwise from the top.
std::vector<Vec2> Sector(float from, float to) {
  std::vector<Vec2> points{Vec2(0.5f)};
  const auto add = [&points](float angle) {
    // Sine for x and cosine for y put 0 degrees at the top and turn clockwise. Dividing by the
    // longer part moves the point from the circle to the square's edge: 30 degrees gives about
    // (0.79, 1).
    const Vec2 direction(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
    points.push_back(0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  add(from);
  // Adds the square's corners on the way, or the fan would cut straight across them. From 0 to 200
  // degrees these are 45 and 135.
  for (float corner = std::ceil((from - 45) / 90) * 90 + 45; corner < to; corner += 90) add(corner);
  add(to);
  return points;
}

}  // namespace

void Graphic::OnEnable() { Registry<Graphic>::Add(this); }

void Graphic::OnDisable() { Registry<Graphic>::Remove(this); }

SpritePtr Sprite::FromTexture(std::shared_ptr<Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  // Read before the pointer is moved away on the next line.
  sprite->size = texture->Size();
  sprite->texture = std::move(texture);
  return sprite;
}

SpritePtr Sprite::Lazy(Vec2 size, std::function<std::shared_ptr<Texture>()> make) {
  auto sprite = std::make_shared<Sprite>();
  sprite->size = size;
  sprite->makeTexture = std::move(make);
  return sprite;
}

SpritePtr Sprite::Painted(Vec2 size, Paint paint, Insets border) {
  static uint32_t lastId = 0;
  auto sprite = std::make_shared<Sprite>();
  sprite->size = size;
  sprite->border = border;
  sprite->paint = std::move(paint);
  sprite->paintId = ++lastId;
  return sprite;
}

const std::shared_ptr<Texture>& Sprite::GetTexture() {
  // If the maker returns nothing, the next call tries again.
  if (!texture && makeTexture) {
    texture = makeTexture();
    if (texture) texture->isStatic = true;
  }
  return texture;
}

void Sprite::Unload() {
  // A texture that came ready-made is kept, as there is nothing to make it again with.
  if (makeTexture) texture.reset();
}

void Image::Draw(QuadWriter& out) {
  Rect rect = GetRectTransform().GetRect();
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  const bool isFilled = type != ImageType::Simple && type != ImageType::Sliced;
  if (isFilled && fillAmount == 0) return;
  const Vec2 filled(type == ImageType::FilledHorizontal ? fillAmount : 1,
                    type == ImageType::FilledVertical ? fillAmount : 1);

  if (sprite && sprite->border.Total() != Vec2() && type != ImageType::FilledRadial) {
    // A filled bar keeps its rounded ends.
    return DrawSliced(out, {rect.position, rect.size * filled}, *sprite, GetColor());
  }

  TextureRegion region;
  if (sprite) {
    if (preserveAspect) {
      // A sprite of 100 by 50 in a square of 200 has room for 2 and 4 times its size. The smaller
      // wins, and it is drawn 200 by 100 in the centre.
      const Vec2 room = rect.size / sprite->size;
      const Vec2 size = sprite->size * std::min(room.x, room.y);
      rect = {rect.Center() - size * 0.5f, size};
    }
    const Vec2 pixels = rect.size * out.PixelsPerUnit();
    region = Look(*sprite, {Stepped(pixels.x, 6), Stepped(pixels.y, 6)}).region;
  }
  if (type == ImageType::FilledRadial) {
    out.AddFan(rect, Sector(fillStart, fillStart + fillSweep * fillAmount), region, GetColor());
  } else {
    // Rectangle and picture are cut by the same share, so a fill uncovers the sprite and does not
    // squeeze it.
    out.Add({rect.position, rect.size * filled}, region.Cut({{}, filled}), GetColor());
  }
}

}  // namespace sky

/*
 * Provides the text styles and the painted sprites of the kit. Every sprite goes through one cache
 * keyed by kind and arguments, so whatever changes a picture must be part of its key, or two looks
 * would share one sprite. Panels and buttons are sliced surfaces whose corners keep their shape
 * while the middle stretches. Glows, rays and fades are white patterns in alpha, left for the
 * image to tint.
 */
#include "content/screens/kit/Theme.h"

#include <cmath>
#include <map>
#include <string_view>
#include <tuple>

#include "content/screens/kit/Painter.h"
#include "platform/core/RunLocal.h"

namespace sky::Theme {
namespace {

/// Units of a sliced surface that lie between its borders.
constexpr float MIDDLE = 16;

/// The kind of surface, and its arguments.
using SpriteKey = std::tuple<std::string_view, std::string, float, float>;
// The kind in the key is a string_view and is not copied, so it must be a literal or otherwise
// outlive the map.
RunLocal<std::map<SpriteKey, SpritePtr>> sprites;

// Paints only on the first request. A failed `make` leaves an empty entry, which the next call
// tries to fill again.
template <class Make>
SpritePtr Shared(const SpriteKey& key, Make make) {
  SpritePtr& sprite = (*sprites)[key];
  if (!sprite) sprite = make();
  return sprite;
}

/// A sliced sprite. `paint` gets the rounded box that meets the image's rectangle, with `overhang` of room round it.
SpritePtr Surface(const SpriteKey& key, float radius, Insets overhang,
                  const std::function<void(Painter&, const Shape&)>& paint) {
  return Shared(key, [&] {
    const Vec2 inner(2 * radius + MIDDLE);
    const Shape box = Shape::Box(overhang.Min(), overhang.Min() + inner, radius);
    // The borders take in the overhang and the corners. A card of radius 44 is 160 square with
    // borders of 72, 84, 72 and 60, which leaves 16 to stretch each way.
    const Insets border{overhang.left + radius, overhang.bottom + radius, overhang.right + radius,
                        overhang.top + radius};
    // Copies its captures, unlike the outer lambda, because it runs again for later resolutions.
    SpritePtr sprite = Painter::MakeSprite(
        inner + overhang.Total(), [=](Painter& p) { paint(p, box); }, border);
    sprite->overhang = overhang;
    return sprite;
  });
}

Color Lighter(Color color, float amount) { return Lerp(color, WHITE.WithAlpha(color.a), amount); }

/// Darker and richer: the weaker channels fall faster, so that amber turns orange and not olive.
Color Deeper(Color color, float amount) {
  // Squaring widens the gap between channels: 0.9 and 0.3 become 0.81 and 0.09. The alpha is put
  // back afterwards.
  return Lerp(color, (color * color).Shaded(0.55f), amount).WithAlpha(color.a);
}

/// A white sprite whose alpha is `alphaAt` a point of the square from -1 to 1.
SpritePtr Light(const SpriteKey& key, float side, const std::function<float(Vec2)>& alphaAt) {
  return Shared(key, [&] {
    return Painter::MakeSprite(Vec2(side), [=](Painter& p) {
      // Growing by a whole side gives every pixel full coverage, so only `alphaAt` shapes the
      // light.
      p.Shade(Shape::Box({}, Vec2(side)).Grown(side),
              [=](Vec2 point) { return WHITE.WithAlpha(Clamp01(alphaAt(point * 2.0f / side - 1.0f))); });
    });
  });
}

}  // namespace

// Outline and shadow grow with the type: size 40 gets an outline of 3.9 and a shadow 3 below. The
// fixed 1.5 keeps small type outlined.
TextStyle Heavy(float size, Vec2 alignment) {
  return {.size = size,
          .alignment = alignment,
          .outlineWidth = 1.5f + size * 0.06f,
          .outlineColor = INK,
          .shadowOffset = {0, -size * 0.075f},
          .shadowColor = INK};
}

TextStyle Body(float size, Vec2 alignment) {
  return {.size = size, .weight = FontWeight::Bold, .alignment = alignment, .wraps = true, .lineSpacing = 1.3f};
}

SpritePtr Rounded(float radius) {
  return Surface({"rounded", "", radius, 0}, radius, {}, [](Painter& p, const Shape& box) { p.Fill(box, WHITE); });
}

SpritePtr RoundedRim(float radius, float thickness) {
  return Surface({"rim", "", radius, thickness}, radius, {},
                 [=](Painter& p, const Shape& box) { p.Fill(box - box.Grown(-thickness), WHITE); });
}

SpritePtr CardSurface(Color color) {
  // The overhang is the shadow's reach: a blur of 26 moved down by 12 needs 38 below, 14 above and
  // 26 at the sides.
  return Surface({"card", color.ToHexRgba(), 0, 0}, 44, {28, 40, 28, 16}, [=](Painter& p, const Shape& box) {
    p.Blur(box.Moved({0, -12}) - box.Grown(-40), INK.WithAlpha(0.5f * color.a), 26);
    p.Fill(box, Deeper(color, 0.6f));
    // Meeting itself moved up by 7 trims the bottom only, where the deeper colour then shows as a
    // thick edge.
    const Shape rim = box.Grown(-3) & box.Grown(-3).Moved({0, 7});
    p.Fill(rim, Lerp(color, BLUE, 0.3f) + Color{0.1f, 0.1f, 0.1f, 0}, Lerp(color, BLUE, 0.25f));
    p.Fill(rim.Grown(-5), color);
  });
}

SpritePtr TileSurface(Color color) {
  return Surface({"tile", color.ToHexRgba(), 0, 0}, 28, {8, 14, 8, 4}, [=](Painter& p, const Shape& box) {
    p.Blur(box.Moved({0, -5}), INK.WithAlpha(0.4f * color.a), 8);
    p.Fill(box, INK.WithAlpha(color.a));
    const Shape body = box.Grown(-3);
    p.Fill(body, Deeper(color, 0.55f));
    const Shape top = body & body.Moved({0, 8});
    p.Fill(top, Lighter(color, 0.3f));
    // Moved down by 3, the body leaves a light line along the top uncovered.
    p.Fill(top & body.Moved({0, -3}), color);
  });
}

SpritePtr GlossSurface(Color color, float radius) {
  return Surface({"gloss", color.ToHexRgba(), radius, 0}, radius, {}, [=](Painter& p, const Shape& box) {
    const float side = box.Bounds().size.y;
    p.Fill(box, Lighter(color, 0.65f), Deeper(color, 0.1f));
    p.Shade(box.Grown(-2) & box.Moved({0, -radius * 0.16f}), [=](Vec2 point) {
      const float height = point.y / side;
      const Color lower = Lerp(Deeper(color, 0.14f), color, height * 2);
      // The shine breaks sharply at half height. At radius 26 that is from 32.6 to 35.4 of 68,
      // inside the stretching strip from 26 to 42, so the corners keep their shape.
      return Lerp(lower, Lighter(color, 0.22f * height), glm::smoothstep(0.48f, 0.52f, height));
    });
    // Sits wholly in the top left corner, which slicing does not stretch, so the glint keeps its
    // form on wide buttons.
    const Vec2 glint(radius * 0.62f, side - radius * 0.6f);
    p.Fill(Shape::Ellipse(glint, Vec2(0.26f, 0.15f) * radius).Turned(40, glint), WHITE.WithAlpha(0.85f));
  });
}

SpritePtr LipSurface(Color color, float radius) {
  return Surface({"lip", color.ToHexRgba(), radius, 0}, radius, {8, 16, 8, 2}, [=](Painter& p, const Shape& box) {
    p.Blur(box.Moved({0, -7}), INK.WithAlpha(0.42f), 8);
    p.Fill(box, INK);
    // The 4 units of ink left here must match the inset that the buttons and knobs give their
    // faces.
    p.Fill(box.Grown(-4), Deeper(color, 0.62f));
  });
}

SpritePtr Glow() {
  return Light({"glow", "", 0, 0}, 32, [](Vec2 point) { return 1 - glm::smoothstep(0.0f, 1.0f, glm::length(point)); });
}

SpritePtr Rays() {
  return Light({"rays", "", 0, 0}, 96, [](Vec2 point) {
    // Twelve whole waves round the circle make twelve rays and join without a seam where atan2
    // jumps.
    const float ray = glm::smoothstep(-0.15f, 0.15f, std::sin(12 * std::atan2(point.y, point.x)));
    const float fade = 1 - glm::smoothstep(0.1f, 1.0f, glm::length(point));
    // Near the centre `fade` is 1, so gaps rise to 0.6 and rays to 0.88, which merges them into a
    // bright hub.
    return fade * Lerp(ray * 0.7f, 1.0f, fade * fade * 0.6f);
  });
}

SpritePtr Fade(Vec2 towards) {
  // For (0, 1) the alpha runs from 0 at the bottom through 0.5 to 1 at the top. A longer vector
  // gives a steeper fade, clamped at both ends.
  return Light({"fade", "", towards.x, towards.y}, 32,
               [=](Vec2 point) { return 0.5f + 0.5f * glm::dot(point, towards); });
}

}  // namespace sky::Theme

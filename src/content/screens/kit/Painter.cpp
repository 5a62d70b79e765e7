/*
 * Draws figures from distance functions. A Shape is a box and a function, and each operator
 * returns a new shape whose function holds copies of its operands' functions, so it never depends
 * on their lifetime. Painter visits the pixels in that box, turns distance into coverage and
 * blends colour into a premultiplied buffer, which Finish converts to plain colours. The box must
 * therefore contain the whole figure, or parts of it go unpainted.
 */
#include "content/screens/kit/Painter.h"

#include <algorithm>
#include <cmath>

namespace sky {
namespace {

Rect Between(Vec2 min, Vec2 max) { return {min, max - min}; }

Rect Inflated(Rect rect, float amount) { return Between(rect.position - amount, rect.Max() + amount); }

// Needs at least one point, since it starts from the first.
Rect BoundsOf(const std::vector<Vec2>& points) {
  Vec2 min = points.front(), max = min;
  for (const Vec2& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Between(min, max);
}

Vec2 Direction(float angle) { return {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))}; }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 span = to - from;
  // Projects the point on the segment and clamps to its ends. The ends must differ, as the squared
  // length is the divisor.
  return glm::distance(point, from + span * Clamp01(glm::dot(point - from, span) / glm::dot(span, span)));
}

}  // namespace

Shape Shape::Circle(Vec2 center, float radius) {
  return {Inflated({center, {}}, radius), [=](Vec2 point) { return glm::distance(point, center) - radius; }};
}

Shape Shape::Ellipse(Vec2 center, Vec2 radii) {
  // Exact only near the edge, which is where it matters.
  return {Between(center - radii, center + radii), [=](Vec2 point) {
            // Measures in units of the radii, then converts back by the slope there. With radii 4
            // and 2, a point 6 to the right has reach 1.5, and 1.5 * 0.5 / 0.375 gives 2. At the
            // centre the divisor vanishes, hence the fixed answer.
            const Vec2 unit = (point - center) / radii;
            const float reach = glm::length(unit);
            return reach < 1e-3f ? -std::min(radii.x, radii.y) : reach * (reach - 1) / glm::length(unit / radii);
          }};
}

Shape Shape::Box(Vec2 min, Vec2 max, float cornerRadius) {
  return {Between(min, max), [=](Vec2 point) {
            // For a box from 0 to 10 with radius 2, the point (12, 5) gives beyond (4, -3): length
            // 4, less 2, is 2 outside. The point (5, 5) gives (-3, -3): the second term yields -3,
            // less 2, is 5 inside.
            const Vec2 beyond = glm::max(min - point, point - max) + cornerRadius;
            return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
          }};
}

Shape Shape::Line(std::vector<Vec2> points, float width) {
  return {Inflated(BoundsOf(points), width / 2), [=](Vec2 point) {
            float nearest = 1e9f;
            // A single point makes no segment, so the distance stays huge and nothing is painted.
            for (size_t i = 1; i < points.size(); ++i) {
              nearest = std::min(nearest, DistanceToSegment(point, points[i - 1], points[i]));
            }
            return nearest - width / 2;
          }};
}

Shape Shape::Arc(Vec2 center, float radius, float fromAngle, float toAngle, float width) {
  const Vec2 middle = Direction((fromAngle + toAngle) / 2);
  // The dot product below is reach times the cosine of the angle from the middle, so comparing
  // cosines tests the sweep without atan2. From 0 to 90 the limit is 0.707: a point at 30 degrees
  // gives 0.966 and lies within, one at 120 gives 0.259 and is measured to the nearer end.
  const float halfSweepCosine = Direction((toAngle - fromAngle) / 2).x;
  const Vec2 first = Direction(fromAngle) * radius, last = Direction(toAngle) * radius;
  return {Inflated({center, {}}, radius + width / 2), [=](Vec2 point) {
            const Vec2 offset = point - center;
            const float reach = glm::length(offset);
            if (glm::dot(offset, middle) >= halfSweepCosine * reach) return std::abs(reach - radius) - width / 2;
            return std::min(glm::distance(offset, first), glm::distance(offset, last)) - width / 2;
          }};
}

Shape Shape::Polygon(std::vector<Vec2> corners) {
  return {BoundsOf(corners), [=](Vec2 point) {
            float nearest = 1e9f;
            bool isInside = false;
            // Starting from the last corner includes the closing edge, so the first corner need
            // not be repeated.
            Vec2 from = corners.back();
            for (const Vec2& to : corners) {
              nearest = std::min(nearest, DistanceToSegment(point, from, to));
              // Each edge crossing the point's height to its right flips inside and outside. One
              // strict comparison per end counts a shared corner once, and a level edge fails the
              // test before its zero height would be divided by.
              const bool isLevel = (from.y > point.y) != (to.y > point.y);
              isInside ^= isLevel && point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
              from = to;
            }
            return isInside ? -nearest : nearest;
          }};
}

Shape Shape::Star(Vec2 center, float outerRadius, float innerRadius, int tips) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * tips; ++i) {
    // Five tips make ten corners 36 degrees apart, from 90 on, alternating between outer and inner
    // radius.
    corners.push_back(center + Direction(90 + 180.0f * i / tips) * (i % 2 ? innerRadius : outerRadius));
  }
  return Polygon(std::move(corners));
}

Shape Shape::operator|(const Shape& other) const {
  return {BoundsOf({bounds.position, bounds.Max(), other.bounds.position, other.bounds.Max()}),
          [a = distance, b = other.distance](Vec2 point) { return std::min(a(point), b(point)); }};
}

Shape Shape::operator&(const Shape& other) const {
  return {Between(glm::max(bounds.position, other.bounds.position), glm::min(bounds.Max(), other.bounds.Max())),
          [a = distance, b = other.distance](Vec2 point) { return std::max(a(point), b(point)); }};
}

Shape Shape::operator-(const Shape& other) const {
  // Cutting adds nothing, so the first shape's box still holds. Negating a distance swaps inside
  // and outside.
  return {bounds, [a = distance, b = other.distance](Vec2 point) { return std::max(a(point), -b(point)); }};
}

Shape Shape::Grown(float amount) const {
  return {Inflated(bounds, amount), [inner = distance, amount](Vec2 point) { return inner(point) - amount; }};
}

Shape Shape::Edge(float width) const {
  return {Inflated(bounds, width / 2),
          [inner = distance, width](Vec2 point) { return std::abs(inner(point)) - width / 2; }};
}

Shape Shape::Moved(Vec2 offset) const {
  return {{bounds.position + offset, bounds.size},
          [inner = distance, offset](Vec2 point) { return inner(point - offset); }};
}

Shape Shape::Scaled(float factor, Vec2 about) const {
  // The point is taken back to the unscaled shape and the result multiplied by `factor`, so
  // distances stay in real units and edges keep their softness. `factor` must be above zero.
  return {{Lerp(about, bounds.position, factor), bounds.size * factor},
          [inner = distance, factor, about](Vec2 point) { return inner(Lerp(about, point, 1 / factor)) * factor; }};
}

Shape Shape::Turned(float angle, Vec2 about) const {
  const glm::mat2 turn(Direction(angle), Direction(angle + 90));
  // The box of the turned box: a 10 by 10 one at 45 degrees gets a half size of 7.07 each way.
  const Vec2 halfSize = (glm::abs(turn[0]) * bounds.size.x + glm::abs(turn[1]) * bounds.size.y) / 2.0f;
  const Vec2 center = about + turn * (bounds.Center() - about);
  // Vector times matrix applies the transpose, which for a rotation is the inverse, so the point
  // is turned back.
  return {Between(center - halfSize, center + halfSize),
          [inner = distance, turn, about](Vec2 point) { return inner(about + (point - about) * turn); }};
}

Shape Shape::Around(Vec2 center, int count) const {
  Shape all = *this;
  // Copies are turned from the original and not from the growing union: a count of 3 adds 120 and
  // 240 degrees. Each one makes every distance query longer.
  for (int i = 1; i < count; ++i) all = all | Turned(360.0f * i / count, center);
  return all;
}

Shape Shape::Flipped(float aboutX) const {
  // The right edge becomes the left: mirrored about 5, a box from 6 to 8 begins at 2 * 5 - 8 = 2.
  return {{{2 * aboutX - bounds.Max().x, bounds.position.y}, bounds.size}, [inner = distance, aboutX](Vec2 point) {
            return inner({2 * aboutX - point.x, point.y});
          }};
}

SpritePtr Painter::MakeSprite(Vec2 size, std::function<void(Painter&)> paint, Insets border) {
  // The sprite may call `paint` long after this returns, so it must own what it uses and not refer
  // to the caller's locals.
  const auto paintAt = [size, paint = std::move(paint)](Int2 pixelSize) {
    Painter painter(size, pixelSize);
    paint(painter);
    return painter.Finish();
  };
  return Sprite::Painted(size, paintAt, border);
}

// `pixels` is sized from the member `size`, which has to stay declared before it.
Painter::Painter(Vec2 unitSize, Int2 pixelSize)
    : size(pixelSize), unitsPerPixel(unitSize / Vec2(pixelSize)), pixels(size.x * size.y) {}

void Painter::Fill(const Shape& shape, Color top, Color bottom) {
  const Rect box = shape.Bounds();
  Shade(shape, [=](Vec2 point) { return Lerp(bottom, top, InverseLerp(box.position.y, box.Max().y, point.y)); });
}

void Painter::Blur(const Shape& shape, Color color, float blur) {
  Shade(
      shape, [color](Vec2) { return color; }, blur);
}

void Painter::Shade(const Shape& shape, const std::function<Color(Vec2)>& colorAt, float blur) {
  // At least 0.7 of a pixel to either side, so that edges are smooth at any resolution.
  const float feather = std::max(blur, 0.7f * std::min(unitsPerPixel.x, unitsPerPixel.y));
  const Rect box = Inflated(shape.Bounds(), feather);
  // Pixels off the canvas are cut away here, so shapes may reach past it and the index below stays
  // in range.
  const Int2 first = glm::max(Int2(box.position / unitsPerPixel), 0);
  const Int2 end = glm::min(Int2(box.Max() / unitsPerPixel) + 1, size);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) * unitsPerPixel;
      // Full at `feather` inside, a half on the edge and zero at `feather` outside.
      const float coverage = 1 - glm::smoothstep(-feather, feather, shape.Distance(point));
      if (coverage == 0) continue;
      const Color color = colorAt(point);
      Vec4& pixel = pixels[y * size.x + x];
      // Mixing towards an opaque colour keeps the buffer premultiplied: half-clear red over an
      // empty pixel gives (0.5, 0, 0, 0.5).
      pixel = Lerp(pixel, Vec4(color.r, color.g, color.b, 1), color.a * coverage);
    }
  }
}

Bitmap Painter::Finish() const {
  Bitmap bitmap{size, {}};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // A clear pixel takes its neighbours' colour, or filtering would draw a dark fringe.
      const Vec4 pixel = pixels[y * size.x + x];
      Vec4 sum = pixel;
      // Walks the 3 by 3 block round a clear pixel; the clamp repeats border pixels at the
      // canvas's edge.
      for (int i = 0; i < 9 && pixel.a == 0; ++i) {
        const Int2 near = glm::clamp(Int2(x + i % 3 - 1, y + i / 3 - 1), Int2(0), size - 1);
        sum += pixels[near.y * size.x + near.x];
      }
      // Dividing by alpha undoes the premultiplying. With no paint nearby the colour is white, and
      // the pixel keeps its own alpha of zero.
      const Vec3 rgb = sum.a > 0 ? Vec3(sum) / sum.a : Vec3(1);
      bitmap.pixels.push_back(Color{rgb.r, rgb.g, rgb.b, pixel.a});
    }
  }
  return bitmap;
}

}  // namespace sky

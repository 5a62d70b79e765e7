#pragma once

#include <functional>
#include <vector>

#include "platform/widgets/Sprite.h"

namespace sky {

/// A flat figure, as the distance from its edge: negative inside. Y is up and angles are degrees, anticlockwise.
class Shape {
 public:
  static Shape Circle(Vec2 center, float radius);
  static Shape Ellipse(Vec2 center, Vec2 radii);
  static Shape Box(Vec2 min, Vec2 max, float cornerRadius = 0);
  /// A stroke with round ends and joins.
  static Shape Line(std::vector<Vec2> points, float width);
  static Shape Arc(Vec2 center, float radius, float fromAngle, float toAngle, float width);
  static Shape Polygon(std::vector<Vec2> corners);
  /// With one tip straight up.
  static Shape Star(Vec2 center, float outerRadius, float innerRadius, int tips = 5);

  Shape operator|(const Shape& other) const;
  Shape operator&(const Shape& other) const;
  Shape operator-(const Shape& other) const;
  /// Growing rounds the corners; a negative amount shrinks.
  Shape Grown(float amount) const;
  /// A stroke along the edge.
  Shape Edge(float width) const;
  Shape Moved(Vec2 offset) const;
  Shape Scaled(float factor, Vec2 about) const;
  Shape Turned(float angle, Vec2 about) const;
  /// `count` copies, evenly turned.
  Shape Around(Vec2 center, int count) const;
  /// Left and right exchanged.
  Shape Flipped(float aboutX) const;

  float Distance(Vec2 point) const { return distance(point); }
  /// Nothing of the shape lies outside.
  const Rect& Bounds() const { return bounds; }

 private:
  Shape(Rect box, std::function<float(Vec2)> function) : bounds(box), distance(std::move(function)) {}

  Rect bounds;
  std::function<float(Vec2)> distance;
};

/// Paints shapes with smooth edges, each over the last.
class Painter {
 public:
  /// A sprite of `size` units, which `paint` fills whenever it is needed at a new resolution.
  static SpritePtr MakeSprite(Vec2 size, std::function<void(Painter&)> paint, Insets border = {});

  Painter(Vec2 unitSize, Int2 pixelSize);

  void Fill(const Shape& shape, Color color) { Fill(shape, color, color); }
  /// A gradient from the shape's top to its bottom.
  void Fill(const Shape& shape, Color top, Color bottom);
  /// With an edge that fades over `blur` units to either side.
  void Blur(const Shape& shape, Color color, float blur);
  /// With a colour for each point.
  void Shade(const Shape& shape, const std::function<Color(Vec2)>& colorAt, float blur = 0);

  Bitmap Finish() const;

 private:
  Int2 size;
  Vec2 unitsPerPixel;
  std::vector<Vec4> pixels;  // premultiplied
};

}  // namespace sky

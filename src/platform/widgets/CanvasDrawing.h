#pragma once

#include <memory>
#include <span>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace sky {

class DrawList2D;
class Texture;

/// A rectangle of a texture. With no texture it is plain white.
struct TextureRegion {
  std::shared_ptr<Texture> texture;
  Rect uv{{0, 0}, {1, 1}};

  /// A part of it, given in shares of the whole.
  TextureRegion Cut(Rect part) const { return {texture, {uv.position + uv.size * part.position, uv.size * part.size}}; }
};

/// Takes a graphic's shapes, in the graphic's own space, to the screen.
class QuadWriter {
 public:
  QuadWriter(DrawList2D& drawList, const glm::mat3& localToScreen, Color groupTint, float canvasScale, Rect clipRect);

  /// The resolution to paint at. It leaves out the widget's own scale, so that a punch repaints nothing.
  float PixelsPerUnit() const { return pixelsPerUnit; }
  /// The nearest point that lands on a pixel's corner; the point itself while the widget is turned or scaled.
  Vec2 Snap(Vec2 point) const;

  void Add(Rect rect, const TextureRegion& region, Color color);
  /// A fan around the first point. The points are shares of `rect`, and of the region.
  void AddFan(Rect rect, std::span<const Vec2> points, const TextureRegion& region, Color color);

 private:
  Vec2 ToScreen(Vec2 point) const { return toScreen * Vec3(point, 1); }

  DrawList2D& list;
  glm::mat3 toScreen;
  Color tint;
  float pixelsPerUnit;
  Rect clip;
  bool isOnPixelGrid;
};

/// Adds every enabled canvas to the list, bottom first.
void DrawCanvases(DrawList2D& list);

}  // namespace sky

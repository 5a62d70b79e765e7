/*
 * Collects 2D triangles in one vertex list and one index list, cut into batches wherever the
 * texture or clip changes. Raising OnFill lets listeners add their shapes; quads and rects both
 * end up in AddTriangles.
 */
#include "platform/render/DrawList2D.h"

#include "platform/core/RunLocal.h"

namespace sky {
namespace {

RunLocal<Event<DrawList2D&>> onFill;

}  // namespace

Event<DrawList2D&>& DrawList2D::OnFill() { return *onFill; }

void DrawList2D::AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex2D> corners,
                              std::span<const uint32_t> triangles) {
  // Only the last batch can grow: textures A, B, A make three batches, which keeps the drawing
  // order.
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
    batches.push_back({texture, clip, static_cast<uint32_t>(indices.size())});
  }
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // With 4 vertices already there, a quad's 0 1 2 0 2 3 is stored as 4 5 6 4 6 7.
  for (const uint32_t index : triangles) indices.push_back(first + index);
  batches.back().indexCount += static_cast<uint32_t>(triangles.size());
}

void DrawList2D::AddQuad(const std::shared_ptr<Texture>& texture, const std::array<Vertex2D, 4>& corners) {
  static constexpr uint32_t TRIANGLES[] = {0, 1, 2, 0, 2, 3};
  AddTriangles(texture, corners, TRIANGLES);
}

void DrawList2D::AddRect(const std::shared_ptr<Texture>& texture, Rect screenRect, Color32 color, Rect uv) {
  const auto corner = [&](float x, float y) {
    return Vertex2D{screenRect.position + screenRect.size * Vec2(x, y), uv.position + uv.size * Vec2(x, y), color};
  };
  AddQuad(texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void DrawList2D::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  // A clip left set would also cut what is added first to the next filling.
  clip.reset();
}

}  // namespace sky

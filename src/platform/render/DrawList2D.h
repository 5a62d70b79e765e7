#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace sky {

class Texture;

struct Vertex2D {
  Vec2 position;  ///< screen pixels from the lower-left corner
  Vec2 uv;
  Color32 color;
};

/// Triangles that are drawn over the 3D view, in the order given, alpha-blended and from both sides.
/// A null texture is plain white and much cheaper to draw; so is leaving out what is fully clear.
class DrawList2D {
 public:
  /// Raised with an empty list each time that the screen is drawn, which in a run without pictures is never.
  /// That is after the frame's `Phase::Layout`, or between frames.
  static Event<DrawList2D&>& OnFill();

  /// For what is added from now on.
  void SetClip(std::optional<Rect> screenRect) { clip = screenRect; }

  /// `triangles` index into `corners`.
  void AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex2D> corners,
                    std::span<const uint32_t> triangles);
  /// The corners in order around the edge.
  void AddQuad(const std::shared_ptr<Texture>& texture, const std::array<Vertex2D, 4>& corners);
  void AddRect(const std::shared_ptr<Texture>& texture, Rect screenRect, Color32 color, Rect uv = {{0, 0}, {1, 1}});

  /// A run of indices with one texture and one clip.
  struct Batch {
    std::shared_ptr<Texture> texture;
    std::optional<Rect> clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  const std::vector<Vertex2D>& Vertices() const { return vertices; }
  const std::vector<uint32_t>& Indices() const { return indices; }
  const std::vector<Batch>& Batches() const { return batches; }
  void Clear();

 private:
  std::vector<Vertex2D> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
  std::optional<Rect> clip;
};

}  // namespace sky

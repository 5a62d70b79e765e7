#pragma once

// Private to this folder.

#include "platform/render/DrawList2D.h"
#include "platform/render/gl/Resources.h"

namespace sky::gl {

/// Draws a 2D list over whatever the bound framebuffer holds.
class OverlayPass {
 public:
  explicit OverlayPass(Resources& deviceResources);

  void Draw(const DrawList2D& list, Int2 size);

 private:
  Resources& resources;
  Program plain, textured;
  VertexArrayName layout;
  BufferName vertices, indices;
};

}  // namespace sky::gl

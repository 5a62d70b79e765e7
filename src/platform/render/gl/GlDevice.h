#pragma once

#include <memory>

#include "platform/render/Graphics.h"

namespace sky {

/// An OpenGL ES 3.0 context, current on the main thread, and the screen that it draws to.
class GlSurface {
 public:
  virtual ~GlSurface() = default;

  /// Without a screen, frames are drawn to their end and thrown away.
  virtual bool HasScreen() const = 0;
  /// Shows what has been drawn, once it has been drawn to its end.
  virtual void Present() = 0;
};

std::shared_ptr<GraphicsDevice> CreateGlDevice(std::shared_ptr<GlSurface> surface);

}  // namespace sky

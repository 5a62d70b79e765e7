#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/render/Environment.h"
#include "platform/render/Texture.h"

namespace sky {

class DrawList2D;
class Renderer;

/// One look at a set of renderers.
struct View {
  Pose eye;
  float fieldOfView = 60;
  float nearClip = 0.5f;
  float farClip = 6000;
  uint32_t layerMask = ~0u;
  float shadowDistance = 0;
  std::optional<Color> background;  ///< in place of the sky
  Sky sky;
  std::span<Renderer* const> renderers;
};

/// What turns views and draw lists into pixels. A host gives one to the run.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  /// Returns once the frame is drawn to its end, or handed to the window.
  virtual void DrawScreen(Int2 size, const View& view, const DrawList2D& overlay) = 0;
  virtual Texture DrawPicture(Int2 size, const View& view, const DrawList2D& overlay) = 0;
};

namespace Graphics {

/// Whether this run has a device. Whatever is only for the eye skips its work when it has none.
bool IsOn();
void SetDevice(std::shared_ptr<GraphicsDevice> device);

/// Draws the main camera's view and the widgets. The host calls it in `Phase::Draw`.
void DrawScreen();

// Pictures are clear in a run without a device.

/// What the screen shows now, widgets included.
Texture CaptureScreen();
Texture DrawPicture(Int2 size, const View& view);

}  // namespace Graphics
}  // namespace sky

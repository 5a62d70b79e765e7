#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "platform/render/Environment.h"
#include "platform/render/Texture.h"

namespace sky {

class DrawList2D;
class Mesh;
class Occluder;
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
  std::span<Occluder* const> occluders;
};

/// The parts of drawing a frame on the screen, in order.
enum class DrawPhase {
  Culling,  ///< choosing and sorting what to draw, and painting pictures met for the first time
  Shadows,
  World,       ///< meshes and the sky
  Widgets,     ///< filling the widgets' draw list and drawing it
  Presenting,  ///< finishing the frame and handing it to the window
  Count,
};

/// What the last frame on the screen cost. Counting is free. Timing is not: each phase then waits for the
/// rasteriser to finish its work, which a frame otherwise overlaps with the next phase, so it is only done on request.
struct FrameCost {
  struct Part {
    double milliseconds = 0;  ///< 0 unless phases are timed
    int drawCalls = 0;
    int64_t triangles = 0;
  };
  std::array<Part, static_cast<size_t>(DrawPhase::Count)> parts{};

  Part& operator[](DrawPhase phase) { return parts[static_cast<size_t>(phase)]; }
  const Part& operator[](DrawPhase phase) const { return parts[static_cast<size_t>(phase)]; }
  int DrawCalls() const;
  int64_t Triangles() const;
};

/// What turns views and draw lists into pixels. A host gives one to the run.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  /// Returns once the frame has been handed over, which leaves it to be drawn to its end, and shown, while the next
  /// frame begins: the next `DrawScreen` finishes it before it draws its own view, and `FinishFrame` at once. Fills
  /// in `cost`, which comes in cleared, and times the phases when `isTimed`, which finishes the frame too.
  /// `fillOverlay` is called once, while the shadow map is being drawn.
  virtual void DrawScreen(Int2 size, const View& view, const std::function<const DrawList2D&()>& fillOverlay,
                          FrameCost& cost, bool isTimed) = 0;
  /// Shows the frame handed over last, once it is drawn to its end, or waits for that without a screen. Nothing
  /// happens when it has been finished already.
  virtual void FinishFrame() = 0;
  virtual Texture DrawPicture(Int2 size, const View& view, const DrawList2D& overlay) = 0;
  /// Makes the device's copy of a mesh ahead of its first draw. The triangles of one that is `isOpaque` may be drawn
  /// in any order.
  virtual void Prepare(const Mesh& mesh, bool isOpaque) = 0;
};

namespace Graphics {

/// Whether this run has a device. Whatever is only for the eye skips its work when it has none.
bool IsOn();
void SetDevice(std::shared_ptr<GraphicsDevice> device);

/// Draws the main camera's view and the widgets. The host calls it in `Phase::Draw`.
void DrawScreen();
/// Shows the frame that `DrawScreen` handed over, if it has not been shown yet. The host calls it in `Phase::Show`,
/// and before it waits.
void FinishFrame();
/// Of the last `DrawScreen`.
const FrameCost& LastFrameCost();
/// Has the device copy a mesh ahead of its first draw. A static one then gives up its lists at once, which matters
/// most for scenery that is seldom or never within its draw distance. The triangles of one that is `isOpaque` may be
/// drawn in any order, which lets the device leave out those that face away.
void Prepare(const Mesh& mesh, bool isOpaque);
/// For measuring only: it slows every frame down.
void SetTimingPhases(bool isTimed);

// Pictures are clear in a run without a device.

/// What the screen shows now, widgets included.
Texture CaptureScreen();
Texture DrawPicture(Int2 size, const View& view);

}  // namespace Graphics
}  // namespace sky

#include "platform/render/gl/GlDevice.h"

#include <chrono>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/gl/MeshPass.h"
#include "platform/render/gl/OverlayPass.h"
#include "platform/render/gl/SkyPass.h"

namespace sky::gl {
namespace {

FrameBlock DescribeFrame(const View& view, const DrawPlan& plan) {
  const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
  const Sky& sky = view.sky;
  return {.worldToClip = plan.worldToClip,
          .worldToShadow = clipToTexture * plan.worldToSunClip,
          .eye = Vec4(view.eye.position, sky.hazeDistance),
          .sun = Vec4(sky.SunDirection(), plan.shadowTexel),
          .sunLight = sky.sunLight,
          .skyLight = sky.skyLight,
          .groundLight = sky.groundLight,
          .zenith = sky.zenith,
          .horizon = sky.horizon};
}

/// Painting a picture may itself draw a model, which must not happen in the middle of a pass.
void PaintPictures(const DrawPlan& plan, const DrawList2D& overlay) {
  for (const auto* items : {&plan.opaque, &plan.blended}) {
    for (const DrawItem& item : *items) {
      if (item.material->texture) item.material->texture->Paint();
    }
  }
  for (const DrawList2D::Batch& batch : overlay.Batches()) {
    if (batch.texture) batch.texture->Paint();
  }
}

Texture ReadPicture(const Target& target) {
  std::vector<Color32> pixels(static_cast<size_t>(target.Size().x) * target.Size().y);
  target.BindForReading();
  glReadPixels(0, 0, target.Size().x, target.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Blending leaves colours multiplied by their alpha.
  for (Color32& pixel : pixels) {
    if (pixel.a != 0 && pixel.a != 255) pixel = pixel.ToColor().Shaded(255.0f / pixel.a);
  }
  Texture picture(target.Size());
  picture.SetRegion({0, 0}, target.Size(), pixels);
  return picture;
}

/// Closes the phases of a frame: takes the draws made in each and, when timed, waits for them to be drawn.
class PhaseMeter {
 public:
  /// Without a cost, the draws are not counted anywhere.
  PhaseMeter(Resources& deviceResources, FrameCost* frameCost, bool isTimed)
      : resources(deviceResources), cost(frameCost), timed(isTimed && frameCost) {}

  void End(DrawPhase phase) {
    const FrameCost::Part tally = resources.TakeTally();
    if (!cost) return;
    FrameCost::Part& part = (*cost)[phase];
    part.drawCalls += tally.drawCalls;
    part.triangles += tally.triangles;
    if (!timed) return;
    glFinish();
    const auto now = Clock::now();
    part.milliseconds += std::chrono::duration<double, std::milli>(now - last).count();
    last = now;
  }

 private:
  using Clock = std::chrono::steady_clock;

  Resources& resources;
  FrameCost* cost;
  bool timed;
  Clock::time_point last = Clock::now();
};

class Device final : public GraphicsDevice {
 public:
  explicit Device(std::shared_ptr<GlSurface> glSurface) : surface(std::move(glSurface)) {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
  }

  ~Device() override {
    if (drawing) glDeleteSync(drawing);
  }

  void DrawScreen(Int2 size, const View& view, const std::function<const DrawList2D&()>& fillOverlay, FrameCost& cost,
                  bool isTimed) override {
    PhaseMeter meter(resources, &cost, isTimed);
    if (surface->HasScreen() && quality.samples == 0) {
      Draw(0, size, view, fillOverlay, meter);
    } else {
      if (!backBuffer || backBuffer->Size() != size) backBuffer.emplace(size, quality.samples);
      Draw(backBuffer->Framebuffer(), size, view, fillOverlay, meter);
      if (surface->HasScreen()) backBuffer->CopyToScreen();
    }
    // Handed over, not waited for: the rasteriser's threads end it while the frame thread begins the next frame.
    if (!surface->HasScreen()) drawing = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    isFramePending = true;
    if (isTimed) FinishFrame();
    meter.End(DrawPhase::Presenting);
  }

  void FinishFrame() override {
    if (!std::exchange(isFramePending, false)) return;
    if (surface->HasScreen()) {
      surface->Present();
    } else if (drawing) {
      glClientWaitSync(drawing, 0, GL_TIMEOUT_IGNORED);
      glDeleteSync(std::exchange(drawing, nullptr));
    }
  }

  Texture DrawPicture(Int2 size, const View& view, const DrawList2D& overlay) override {
    ++picturesDrawn;
    const Target target(size, quality.samples);
    PhaseMeter uncounted(resources, nullptr, false);
    Draw(
        target.Framebuffer(), size, view, [&overlay]() -> const DrawList2D& { return overlay; }, uncounted);
    return ReadPicture(target);
  }

  void Prepare(const Mesh& mesh, bool isOpaque) override { resources.Take(mesh, isOpaque); }

 private:
  void Draw(GLuint framebuffer, Int2 size, const View& view, const std::function<const DrawList2D&()>& fillOverlay,
            PhaseMeter& meter) {
    DrawPlan plan(view, size, quality.shadowMapSize);
    meter.End(DrawPhase::Culling);
    BeginFrame(view, plan);
    // Sent on its way, so that the shadow map is drawn while the widgets fill their list and the occluders are
    // measured.
    glFlush();
    meter.End(DrawPhase::Shadows);
    // A picture drawn from here on takes the frame's uniforms and shadow map over.
    const int picturesBefore = picturesDrawn;
    const DrawList2D& overlay = fillOverlay();
    meter.End(DrawPhase::Widgets);

    plan.LeaveOutHidden(view, size);
    PaintPictures(plan, overlay);
    resources.Sweep();
    meter.End(DrawPhase::Culling);
    if (picturesDrawn != picturesBefore) {
      BeginFrame(view, plan);
      meter.End(DrawPhase::Shadows);
    }

    // The frame before is shown, or waited for, only now: its end overlaps all of this one's work so far.
    FinishFrame();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    SetBlend(Blend::Opaque);
    // The sky's dome stops at the horizon, where it would go on in this colour.
    const Color backdrop = view.background.value_or(view.sky.horizon);
    glClearColor(backdrop.r * backdrop.a, backdrop.g * backdrop.a, backdrop.b * backdrop.a, backdrop.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    meshPass.Draw(plan.opaque, view.eye.position);
    if (!view.background) {
      if (!skyPass) skyPass.emplace(resources);
      skyPass->Draw(view.sky, view.eye.position);
    }
    meshPass.Draw(plan.blended, view.eye.position);
    meter.End(DrawPhase::World);
    overlayPass.Draw(overlay, size);
    meter.End(DrawPhase::Widgets);
  }

  /// Sets the frame's uniforms and draws its shadow map, as a picture drawn in the meantime takes both over.
  void BeginFrame(const View& view, const DrawPlan& plan) {
    const FrameBlock frame = DescribeFrame(view, plan);
    glBindBufferBase(GL_UNIFORM_BUFFER, FRAME_BLOCK_BINDING, frameBlock);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    if (view.shadowDistance > 0) meshPass.DrawShadows(plan);
  }

  std::shared_ptr<GlSurface> surface;  // first, so that the context outlives every GL object
  Quality quality = Quality::Detect();
  Resources resources{quality};
  MeshPass meshPass{resources, quality};
  OverlayPass overlayPass{resources};
  std::optional<SkyPass> skyPass;  // the first frames need none, and should come soon
  BufferName frameBlock;
  std::optional<Target> backBuffer;
  int picturesDrawn = 0;        ///< which a picture that is painted may add to
  bool isFramePending = false;  ///< drawn and handed over, and not yet shown or waited for
  GLsync drawing = nullptr;     ///< set without a screen while a frame is pending
};

}  // namespace
}  // namespace sky::gl

namespace sky {

std::shared_ptr<GraphicsDevice> CreateGlDevice(std::shared_ptr<GlSurface> surface) {
  return std::make_shared<gl::Device>(std::move(surface));
}

}  // namespace sky

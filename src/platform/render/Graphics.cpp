/*
 * Passes drawing requests on to the run's device; without one, drawing does nothing and pictures
 * are just a Texture of the requested size. For the screen, the view comes from the main camera
 * and the widgets from one shared overlay list, which is refilled for each drawing or capture.
 */
#include "platform/render/Graphics.h"

#include <numeric>

#include "platform/core/App.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"

namespace sky {
namespace {

RunLocal<std::shared_ptr<GraphicsDevice>> currentDevice;
RunLocal<DrawList2D> overlay;  // kept for its capacity
RunLocal<FrameCost> lastFrameCost;
RunLocal<bool> isTimingPhases;

// The result refers to the shared list, so the next call overwrites it.
const DrawList2D& FillOverlay() {
  overlay->Clear();
  DrawList2D::OnFill().Raise(*overlay);
  return *overlay;
}

View MainView() {
  const Camera* camera = Camera::Main();
  return camera ? camera->GetView() : View{.background = BLACK};
}

}  // namespace

bool Graphics::IsOn() { return *currentDevice != nullptr; }

void Graphics::SetDevice(std::shared_ptr<GraphicsDevice> device) { currentDevice = std::move(device); }

int FrameCost::DrawCalls() const {
  return std::accumulate(parts.begin(), parts.end(), 0, [](int sum, const Part& part) { return sum + part.drawCalls; });
}

int64_t FrameCost::Triangles() const {
  // The start value's type is the type of the sum: a plain 0 would add up in int.
  return std::accumulate(parts.begin(), parts.end(), int64_t{0},
                         [](int64_t sum, const Part& part) { return sum + part.triangles; });
}

void Graphics::DrawScreen() {
  if (!IsOn()) return;
  FrameCost& cost = *lastFrameCost;
  // The device expects the cost cleared. FillOverlay is then handed over uncalled, for the device
  // to run at its own moment.
  cost = {};
  (*currentDevice)->DrawScreen(App::Current().facts.screenSize, MainView(), FillOverlay, cost, *isTimingPhases);
}

void Graphics::FinishFrame() {
  if (IsOn()) (*currentDevice)->FinishFrame();
}

void Graphics::Prepare(const Mesh& mesh, bool isOpaque) {
  if (IsOn()) (*currentDevice)->Prepare(mesh, isOpaque);
}

const FrameCost& Graphics::LastFrameCost() { return *lastFrameCost; }

void Graphics::SetTimingPhases(bool isTimed) { isTimingPhases = isTimed; }

Texture Graphics::CaptureScreen() {
  const Int2 size = App::Current().facts.screenSize;
  if (!IsOn()) return Texture(size);
  const DrawList2D& widgets = FillOverlay();
  return (*currentDevice)->DrawPicture(size, MainView(), widgets);
}

Texture Graphics::DrawPicture(Int2 size, const View& view) {
  return IsOn() ? (*currentDevice)->DrawPicture(size, view, {}) : Texture(size);
}

}  // namespace sky

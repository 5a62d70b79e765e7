#include "platform/render/Graphics.h"

#include "platform/core/App.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"

namespace sky {
namespace {

RunLocal<std::shared_ptr<GraphicsDevice>> currentDevice;
RunLocal<DrawList2D> overlay;  // kept for its capacity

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

void Graphics::DrawScreen() {
  if (!IsOn()) return;
  const DrawList2D& widgets = FillOverlay();
  (*currentDevice)->DrawScreen(App::Current().facts.screenSize, MainView(), widgets);
}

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

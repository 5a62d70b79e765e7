#include "platform/host/Offscreen.h"

#include "platform/host/Window.h"

namespace sky {

void Offscreen::Attach() {
  if (Graphics::IsOn()) return;
  // One context for the whole process: loading the driver again for each run is slow.
  static const std::shared_ptr<Window> context = Window::OpenOffscreen();
  Graphics::SetDevice(CreateGlDevice(context));
}

void Offscreen::SavePicture(const std::filesystem::path& file) {
  Attach();
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  Graphics::CaptureScreen().SavePng(file);
}

}  // namespace sky

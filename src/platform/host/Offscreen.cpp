#include "platform/host/Offscreen.h"

#include "platform/host/Window.h"

namespace sky {

void Offscreen::Attach() {
  if (Graphics::IsOn()) return;
  // One context for the whole process, never closed: the driver is slow to load, and leaks when it is unloaded.
  static const auto* const context = new std::shared_ptr<Window>(Window::OpenOffscreen());
  Graphics::SetDevice(CreateGlDevice(*context));
}

void Offscreen::SavePicture(const std::filesystem::path& file) {
  Attach();
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  Graphics::CaptureScreen().SavePng(file);
}

}  // namespace sky

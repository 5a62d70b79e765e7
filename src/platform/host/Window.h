#pragma once

#include <memory>
#include <string>

#include "platform/render/gl/GlDevice.h"

struct SDL_Window;

namespace sky {

struct WindowOptions {
  std::string title;
  Int2 size{1280, 720};
  bool isFullscreen = false;
};

/// A desktop window with a GL context, or only the context. One exists at a time.
class Window final : public GlSurface {
 public:
  /// Throws when there is no display or no OpenGL ES 3.0.
  static std::shared_ptr<Window> Open(const WindowOptions& options);
  /// Needs no display.
  static std::shared_ptr<Window> OpenOffscreen();

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  Int2 PixelSize() const;
  /// In the units that mouse positions come in, which a dense display makes larger than pixels.
  Int2 PointSize() const;

  bool HasScreen() const override { return hasScreen; }
  void Present() override;

 private:
  Window() = default;

  void Create(const WindowOptions& options, uint32_t flags);

  SDL_Window* window = nullptr;
  void* context = nullptr;
  bool hasScreen = false;
};

}  // namespace sky

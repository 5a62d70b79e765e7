#include "platform/host/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace sky {
namespace {

/// Left to itself the allocator learns to keep blocks of up to 32 MB, and pictures are painted in blocks that large.
void ReturnLargeBlocksToSystem() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
}

/// Mesa's software rasteriser starts a thread for every core, and the frame thread that feeds them then has to share
/// one of them, which slows every frame. So it is given one thread fewer, unless whoever runs the game chose a number.
void LeaveACoreForTheFrameThread() {
  const unsigned cores = std::thread::hardware_concurrency();
  if (cores > 1) setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), 0);
}

constexpr Int2 SMALLEST_SIZE{320, 240};

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

/// SDL falls back on a driver that shows nothing, which only someone who asked for it can want.
bool IsBlindFallback() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

std::shared_ptr<Window> Window::Open(const WindowOptions& options) {
  std::shared_ptr<Window> opened(new Window);
  // Touches and the mouse are told apart by the host, so neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without this folder the Wayland library cannot work, and says so on standard error when it is tried.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");
  if (IsBlindFallback()) throw std::runtime_error("Cannot open a display: none was found");

  opened->hasScreen = true;
  opened->Create(options, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                              (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  SDL_SetWindowMinimumSize(opened->window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
  SDL_GL_SetSwapInterval(1);
  return opened;
}

std::shared_ptr<Window> Window::OpenOffscreen() {
  std::shared_ptr<Window> opened(new Window);
  // Nothing polls for events, so a signal has to keep its usual meaning.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot draw without a display");
  opened->Create({.size = SMALLEST_SIZE}, SDL_WINDOW_HIDDEN);
  return opened;
}

Window::~Window() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
}

void Window::Create(const WindowOptions& options, uint32_t flags) {
  ReturnLargeBlocksToSystem();
  LeaveACoreForTheFrameThread();
  // The game is linked to the ES library, which goes with EGL and not with GLX.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                            options.size.y, flags | SDL_WINDOW_OPENGL);
  if (!window) Fail("Cannot open a window");
  context = SDL_GL_CreateContext(window);
  if (!context) Fail("Cannot start OpenGL ES 3.0");
}

Int2 Window::PixelSize() const {
  Int2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return glm::max(size, 1);
}

Int2 Window::PointSize() const {
  Int2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  return glm::max(size, 1);
}

void Window::Present() { SDL_GL_SwapWindow(window); }

}  // namespace sky

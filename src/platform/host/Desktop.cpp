/*
 * Hosts an app in an SDL window. Run prepares the data folder, opens the window, completes the
 * facts, and connects graphics and audio before it launches the app and enters Loop. Loop
 * alternates between handling events and running frames on one thread. While the app is paused, it
 * waits for events and runs no frames. Mouse and touch share one path, in which the set of fingers
 * that are down decides what is passed on.
 */
#include "platform/host/Desktop.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Format.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"

namespace sky {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;
constexpr int MOUSE_FINGER = 0;
constexpr int PAUSED_POLL_MS = 100;
constexpr int USUAL_REFRESH_RATE = 60;

// By their place on the keyboard, so that WASD lies under the hand in every layout.
constexpr std::pair<SDL_Scancode, Key> KEYS[] = {{SDL_SCANCODE_LEFT, Key::Left},
                                                 {SDL_SCANCODE_RIGHT, Key::Right},
                                                 {SDL_SCANCODE_UP, Key::Up},
                                                 {SDL_SCANCODE_DOWN, Key::Down},
                                                 {SDL_SCANCODE_W, Key::W},
                                                 {SDL_SCANCODE_A, Key::A},
                                                 {SDL_SCANCODE_S, Key::S},
                                                 {SDL_SCANCODE_D, Key::D},
                                                 {SDL_SCANCODE_E, Key::E},
                                                 {SDL_SCANCODE_SPACE, Key::Space},
                                                 {SDL_SCANCODE_LSHIFT, Key::Shift},
                                                 {SDL_SCANCODE_RSHIFT, Key::Shift},
                                                 {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                 {SDL_SCANCODE_RETURN, Key::Enter},
                                                 {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                 {SDL_SCANCODE_BACKSPACE, Key::Backspace}};

std::filesystem::path UserDataFolder(const std::string& identifier) {
  // SDL allocates this string, so SDL_free has to release it, also when building the path throws.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", identifier.c_str()), SDL_free);
  if (!folder) throw std::runtime_error(fmt::format("Cannot use the data folder: {}", SDL_GetError()));
  return std::filesystem::path(folder.get()).parent_path();  // drops the final slash
}

/// A folder that cannot be written to is still usable: the game then plays without saving.
void PrepareFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Creating a folder that already exists is no error, so opening it is what shows whether it can
  // be read.
  if (!error) std::filesystem::directory_iterator(folder, error);
  if (error)
    throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
}

/// Turns the window's events into the app's input, and time into its frames.
class Loop {
 public:
  Loop(App& runningApp, Window& appWindow) : app(runningApp), window(appWindow) {}

  void Run() {
    while (!isQuitting) {
      SDL_Event event;
      // Frame may leave a late picture to the next frame, and in a pause there is none, so it is
      // finished here.
      if (app.IsPaused()) Graphics::FinishFrame();
      // Waiting up to 100 ms keeps a paused app from spinning. The pause is checked again after
      // the events, since any of them may begin or end it.
      if (app.IsPaused() && SDL_WaitEventTimeout(&event, PAUSED_POLL_MS)) Handle(event);
      while (SDL_PollEvent(&event)) Handle(event);
      if (!isQuitting && !app.IsPaused()) Frame();
    }
  }

 private:
  void Frame() {
    const Clock::time_point start = Clock::now();
    app.facts.screenSize = window.PixelSize();
    // Frames are timed from start to start, so the sleep at the end of one counts towards the
    // next.
    app.Frame(std::chrono::duration<float>(start - std::exchange(lastFrame, start)).count());

    // For a driver without vsync. A little short of a refresh, so that it never fights one that has it.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(0, &mode);
    // If the mode cannot be read its rate stays 0, and 60 is used; a slower display is also
    // treated as 60.
    const int rate = std::max(mode.refresh_rate, USUAL_REFRESH_RATE);
    // Nine tenths of a refresh: 15 ms of 16.7 at 60 Hz, 6.25 ms of 6.94 at 144 Hz.
    const Clock::time_point due = start + std::chrono::microseconds(900'000 / rate);
    // A frame that came in time is shown now, and so is the first. A late one is left to the next, which begins
    // while it is being drawn.
    const bool isFirst = !std::exchange(hasShownAFrame, true);
    if (isFirst || Clock::now() < due) Graphics::FinishFrame();
    std::this_thread::sleep_until(due);
  }

  void Handle(const SDL_Event& event) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
      case SDL_QUIT:  // also SIGINT and SIGTERM
        isQuitting = true;
        break;
      case SDL_WINDOWEVENT:
        HandleWindow(event.window.event);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Kept for every button, because wheel events take their position from here.
        mouse = FromPoints(event.button.x, event.button.y);
        if (event.button.button != SDL_BUTTON_LEFT) break;
        PostPointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, MOUSE_FINGER, mouse);
        break;
      case SDL_MOUSEMOTION:
        mouse = FromPoints(event.motion.x, event.motion.y);
        PostPointer(Kind::Move, MOUSE_FINGER, mouse);
        break;
      case SDL_MOUSEWHEEL:
        if (!app.IsPaused()) Input::Post(WheelEvent{mouse, event.wheel.preciseY});
        break;
      case SDL_FINGERDOWN:
        return PostTouch(Kind::Down, event.tfinger);
      case SDL_FINGERMOTION:
        return PostTouch(Kind::Move, event.tfinger);
      case SDL_FINGERUP:
        return PostTouch(Kind::Up, event.tfinger);
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return PostKey(event.key);
      case SDL_TEXTINPUT:
        return Input::Post(TextEvent{event.text.text});
    }
  }

  // Only a loss of focus pauses: with no window manager the window never has any, and still runs.
  void HandleWindow(int change) {
    // Each finger that is down gets a Cancel, and the set is emptied with it. A release that
    // arrives afterwards finds no finger and posts nothing, so no press ends twice.
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) {
      // SDL itself lets go of the keys.
      for (const int finger : std::exchange(fingers, {}))
        Input::Post(PointerEvent{PointerEvent::Kind::Cancel, finger, {}});
      app.SetPaused(true);
    } else if (change == SDL_WINDOWEVENT_FOCUS_GAINED) {
      Resume();
    } else if (app.IsPaused() && (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      // No frames run in a pause, so a resized or uncovered window is laid out, drawn and shown
      // here, in that order.
      app.facts.screenSize = window.PixelSize();
      RunGuarded("Redraw", [this] {
        app.On(Phase::Layout).Raise();
        Graphics::DrawScreen();
        Graphics::FinishFrame();
      });
    }
  }

  void Resume() {
    // Both regained focus and a press come here, often one after the other; the second must not
    // shift the date again.
    if (!app.IsPaused()) return;
    // The date goes on while the frames do not.
    const Clock::time_point now = Clock::now();
    // Resetting `lastFrame` keeps the pause out of the next frame's time. After ten minutes away
    // the launch time moves on by those ten minutes, and the next frame is still a short one.
    app.facts.launchTime += std::chrono::duration_cast<DateTime::duration>(now - std::exchange(lastFrame, now));
    app.SetPaused(false);
  }

  // Turns shares measured from the top left into pixels measured from the bottom left.
  Vec2 FromShare(Vec2 fromTopLeft) const { return Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * Vec2(app.facts.screenSize); }
  // The half aims at the middle of a point. In a window of 1280x720 points and 2560x1440 pixels,
  // point (0, 0) becomes pixel (1, 1439).
  Vec2 FromPoints(int x, int y) const { return FromShare((Vec2(x, y) + 0.5f) / Vec2(window.PointSize())); }

  void PostTouch(PointerEvent::Kind kind, const SDL_TouchFingerEvent& touch) {
    // Touches are numbered from 1, so that none can take the mouse's 0.
    PostPointer(kind, MOUSE_FINGER + 1 + static_cast<int>(touch.fingerId & 0xFFFF), FromShare({touch.x, touch.y}));
  }

  void PostPointer(PointerEvent::Kind kind, int finger, Vec2 position) {
    // The app resumes before the press is posted, so the press that wakes it also counts as input.
    if (kind == PointerEvent::Kind::Down) {
      Resume();
      fingers.insert(finger);
    }
    // Moves and releases pass only for a finger whose press was seen, so a mouse that merely
    // hovers posts nothing. A release is posted before its finger is forgotten.
    if (fingers.contains(finger)) Input::Post(PointerEvent{kind, finger, position});
    if (kind == PointerEvent::Kind::Up) fingers.erase(finger);
  }

  static void PostKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : KEYS) {
      // Repeats of a held key are dropped, except for Backspace, which goes on deleting.
      if (code != event.keysym.scancode || (event.repeat && key != Key::Backspace)) continue;
      Input::Post(KeyEvent{key, event.state == SDL_PRESSED});
    }
  }

  App& app;
  Window& window;
  Clock::time_point lastFrame = Clock::now();
  bool hasShownAFrame = false;
  std::set<int> fingers;  // those that are down
  Vec2 mouse;
  bool isQuitting = false;
};

}  // namespace

Int2 Desktop::ParseSize(std::string_view text) {
  // Without an "x" the whole text is read as the width and the height becomes 0. Parts that are
  // not numbers become 0 as well, so the one range check below refuses them all.
  const size_t cross = text.find('x');
  const int64_t width = ParseInteger(text.substr(0, cross)).value_or(0);
  const int64_t height = cross == text.npos ? 0 : ParseInteger(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < SMALLEST_SIDE || std::max(width, height) > LARGEST_SIDE) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 1280x720, with sides from {} to {}", text,
                                            SMALLEST_SIDE, LARGEST_SIDE));
  }
  return Int2(width, height);
}

void Desktop::Run(AppFacts facts, const WindowOptions& options, const Action& launch) {
  if (facts.dataFolder.empty()) facts.dataFolder = UserDataFolder(facts.identifier);
  PrepareFolder(facts.dataFolder);
  const std::shared_ptr<Window> window = Window::Open(options);
  // The facts are moved into the app below, so whatever the machine supplies has to be filled in
  // before that.
  facts.screenSize = window->PixelSize();
  facts.seed = std::random_device()();
  facts.launchTime = std::chrono::system_clock::now();

  App app(std::move(facts));
  Graphics::SetDevice(CreateGlDevice(window));
  app.On(Phase::Draw).Subscribe(Graphics::DrawScreen);
  app.On(Phase::Show).Subscribe(Graphics::FinishFrame);
  app.onOpenUrl.Subscribe([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
  });
  AudioOutput::OpenDevice();
  // Comes after the device, the subscriptions and the audio, so that what it creates finds them in
  // place.
  launch();
  // Loop starts its clock when it is constructed, so the time spent launching is not part of the
  // first frame.
  Loop(app, *window).Run();
}

}  // namespace sky

#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/core/Dispatcher.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/RunLocal.h"

namespace sky {

using DateTime = std::chrono::system_clock::time_point;

enum class Platform { Desktop, Android, IPhone, MacOS };

/// What the run knows of the world outside. The host keeps it true; tests set it.
struct AppFacts {
  std::string identifier;
  std::string version;
  std::filesystem::path dataFolder;
  Platform platform = Platform::Desktop;
  bool isOnline = true;
  bool isOnCarrier = false;    ///< online through mobile data, and not a local network
  Int2 screenSize{1280, 720};  ///< pixels
  int topInset = 0;            ///< pixels under a notch or a system bar; a desktop has none
  int bottomInset = 0;
  uint64_t seed = 1;
  DateTime launchTime{std::chrono::sys_days(std::chrono::year(2025) / 1 / 1)};

  bool IsApple() const { return platform == Platform::IPhone || platform == Platform::MacOS; }
  /// The screen less its insets, in pixels with Y up.
  Rect SafeArea() const { return {Vec2(0, bottomInset), screenSize - Int2(0, topInset + bottomInset)}; }
};

/// The points of a frame at which the engine's systems do their work, in order.
enum class Phase {
  Input,
  Physics,      ///< once per fixed step, after the `FixedUpdate`s
  Interpolate,  ///< after the last fixed step, before the `Update`s
  Tweens,       ///< after the `Update`s, routines and delayed calls
  Cameras,      ///< after the `LateUpdate`s
  Layout,
  Audio,
  Draw,
  Show,  ///< after `Draw`, when what comes next keeps the next frame waiting: scenes that load
  Count,
};

/// One run of the game, from launch to quit. It owns every scene and every `RunLocal`.
/// It has no window: a host feeds it input and time, and draws it.
class App {
 public:
  explicit App(AppFacts launchFacts);
  /// Quits properly: `OnApplicationQuit`, then the destruction of every object.
  ~App();

  /// Throws when none is running.
  static App& Current();

  AppFacts facts;
  /// Raised by `OpenUrl`, for the host to act on.
  Event<const std::string&> onOpenUrl;
  /// Raised by `SetPaused`, for the engine's systems.
  Event<bool> onPauseChanged;
  /// Raised once the components have been told of a pause: the last chance to write before the app may be killed.
  Event<> onPaused;

  void Frame(float realSeconds);
  /// A system subscribes when it is first used, usually from the constructor of its run-local state.
  Event<>& On(Phase phase) { return phases[static_cast<size_t>(phase)]; }

  bool IsPaused() const { return isPaused; }
  /// Tells the components that the app went to the background or came back. The host stops the frames.
  void SetPaused(bool paused);

  /// The launch time plus the unscaled time since.
  DateTime Now() const;
  void OpenUrl(const std::string& url) { onOpenUrl.Raise(url); }
  Dispatcher& GetDispatcher() { return dispatcher; }

 private:
  void Run(Phase phase);

  /// Keeps `Current` true for as long as run-local values may ask for it.
  struct Registration {
    ~Registration();
    App* app;
  };

  std::array<Event<>, static_cast<size_t>(Phase::Count)> phases;
  Dispatcher dispatcher;
  bool isPaused = false;
  Registration registration{this};
  RunStore store;  // last, so that its values go first
};

}  // namespace sky

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/Game.h"
#include "platform/core/Log.h"
#include "playtest/driver/TemporaryFolder.h"

namespace sky {

/// Runs an app with no window at a fixed 60 frames a second, as fast as it can, and keeps its log.
/// One exists at a time.
class Harness {
 public:
  static constexpr float FRAME = 1.0f / 60;

  Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;
  ~Harness();

  /// Quits, and starts a new app with `facts` and no scene.
  void Relaunch();
  void Quit() { app.reset(); }

  void RunFrames(int count = 1);
  /// In real time, whatever the time scale.
  void RunFor(float seconds);
  /// Answers whether the condition came true in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10);

  /// Writes what the screen shows as a PNG. It needs no display.
  static void SavePicture(const std::filesystem::path& file);

  /// How many lines of the log contain `text`.
  int Logged(std::string_view text) const;
  /// The errors that have left a hook since the last call.
  std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

  TemporaryFolder dataFolder;
  AppFacts facts = GameFacts();  ///< for the next launch; the data folder starts as `dataFolder`
  bool printsLog = false;
  std::vector<std::string> log;
  std::unique_ptr<App> app;

 private:
  std::vector<std::string> faults;
};

}  // namespace sky

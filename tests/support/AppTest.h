#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Game.h"
#include "platform/core/Component.h"
#include "playtest/driver/TemporaryFolder.h"

namespace sky {

/// A running app with no scene, no window and a data folder of its own. A fault fails the test.
class AppTest : public testing::Test {
 protected:
  static constexpr float FRAME = 1.0f / 60;

  AppTest();
  ~AppTest() override;

  /// Quits, and starts a new app with `facts` on the same data folder.
  void Relaunch();

  void RunFrames(int count = 1);
  /// In real time, whatever the time scale.
  void RunFor(float seconds);
  /// Answers whether the condition came true in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10);

  /// A `T` on a new object. `prepare` fills in its fields before it wakes.
  template <class T>
  T& Spawn(const std::function<void(T&)>& prepare = {}) {
    T* spawned = nullptr;
    const auto build = [&](GameObject& object) { CallIfSet(prepare, *(spawned = &object.Add<T>())); };
    Instantiate({TypeName(typeid(T)), build});
    return *spawned;
  }

  /// Writes what the screen shows as a PNG. It needs no display.
  static void SavePicture(const std::filesystem::path& file);

  /// How many lines of the log contain `text`.
  int Logged(std::string_view text) const;
  /// The faults so far, which then no longer fail the test.
  std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

  /// The path of a file in tests/data.
  static std::filesystem::path TestData(std::string_view name);

  TemporaryFolder dataFolder;
  AppFacts facts = GameFacts();
  std::vector<std::string> log;
  std::unique_ptr<App> app;

 private:
  std::vector<std::string> faults;
};

}  // namespace sky

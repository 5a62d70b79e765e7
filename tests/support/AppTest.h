#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "playtest/driver/Harness.h"

namespace sky {

/// Quits the app, fails the test on any fault that it has not taken, and shows the end of a failed test's log.
void FinishTest(Harness& harness);

/// A running app with no scene, no window and a data folder of its own. A fault fails the test.
class AppTest : public testing::Test, public Harness {
 protected:
  AppTest() { Relaunch(); }
  ~AppTest() override { FinishTest(*this); }

  /// A `T` on a new object. `prepare` fills in its fields before it wakes.
  template <class T>
  T& Spawn(const std::function<void(T&)>& prepare = {}) {
    T* spawned = nullptr;
    const auto build = [&](GameObject& object) { CallIfSet(prepare, *(spawned = &object.Add<T>())); };
    Instantiate({TypeName(typeid(T)), build});
    return *spawned;
  }

  /// The path of a file in tests/data.
  static std::filesystem::path TestData(std::string_view name);
};

}  // namespace sky

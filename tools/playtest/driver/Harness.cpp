/*
 * Owns the app and moves it on in steps of 1/60 s, so that game time depends on the frames run and
 * not on the clock. The log sink refers to this object, so the destructor quits the app first,
 * while its last lines can still be kept, and then removes the sink.
 */
#include "playtest/driver/Harness.h"

#include <algorithm>
#include <cmath>

#include "platform/host/Offscreen.h"

namespace sky {

Harness::Harness() {
  Log::SetSink([this](LogLevel level, std::string_view line) {
    if (printsLog) Log::Print(level, line);
    log.emplace_back(line);
    if (level == LogLevel::Fault) faults.emplace_back(line);
  });
  facts.dataFolder = dataFolder.Path();
}

Harness::~Harness() {
  Quit();
  Log::SetSink({});
}

void Harness::Relaunch() {
  // Without this, make_unique would build the new app while the old one still lived.
  Quit();
  app = std::make_unique<App>(facts);
}

void Harness::RunFrames(int count) {
  for (int i = 0; i < count; ++i) app->Frame(FRAME);
}

void Harness::RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FRAME))); }

bool Harness::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is tested before the first frame and after each one: 0.05 s allows 3 frames and
  // 4 looks, and a limit of 0 still allows one look.
  for (auto frames = std::lround(limitSeconds / FRAME); !condition(); --frames) {
    if (frames <= 0) return false;
    RunFrames();
  }
  return true;
}

void Harness::SavePicture(const std::filesystem::path& file) { Offscreen::SavePicture(file); }

int Harness::Logged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(log, [text](const auto& line) { return line.find(text) != line.npos; }));
}

}  // namespace sky

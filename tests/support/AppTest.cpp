#include "support/AppTest.h"

#include <algorithm>
#include <cmath>

#include "platform/host/Offscreen.h"

namespace sky {

AppTest::AppTest() {
  Log::SetSink([this](LogLevel level, std::string_view line) {
    log.emplace_back(line);
    if (level == LogLevel::Fault) faults.emplace_back(line);
  });
  facts.dataFolder = dataFolder.Path();
  Relaunch();
}

AppTest::~AppTest() {
  app.reset();
  Log::SetSink({});
  EXPECT_THAT(faults, testing::IsEmpty());
  if (!HasFailure()) return;
  constexpr size_t TAIL = 60;
  for (size_t i = log.size() - std::min(log.size(), TAIL); i < log.size(); ++i) Log::Info(log[i]);
}

void AppTest::Relaunch() {
  app.reset();
  app = std::make_unique<App>(facts);
}

void AppTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) app->Frame(FRAME);
}

void AppTest::RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FRAME))); }

bool AppTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
  for (auto frames = std::lround(limitSeconds / FRAME); frames > 0 && !condition(); --frames) RunFrames();
  return condition();
}

void AppTest::SavePicture(const std::filesystem::path& file) { Offscreen::SavePicture(file); }

int AppTest::Logged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(log, [text](const auto& line) { return line.find(text) != line.npos; }));
}

std::filesystem::path AppTest::TestData(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-data" / name;
}

}  // namespace sky

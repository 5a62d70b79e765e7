/*
 * Ends a test's app and finds its data files beside the executable.
 */
#include "support/AppTest.h"

#include <algorithm>
#include <span>

namespace sky {

void FinishTest(Harness& harness) {
  constexpr size_t TAIL = 60;
  // Quitting comes first, so that faults raised by it are counted too.
  harness.Quit();
  EXPECT_THAT(harness.TakeFaults(), testing::IsEmpty());
  if (!testing::Test::HasFailure()) return;
  for (const auto& line : std::span(harness.log).last(std::min(harness.log.size(), TAIL))) {
    Log::Print(LogLevel::Info, line);
  }
}

std::filesystem::path AppTest::TestData(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-data" / name;
}

}  // namespace sky

/*
 * Runs a short random play that must find nothing, then brings about an idle menu, a lasting
 * loading screen and bad saved values, which the watchdog must report.
 */
#include "playtest/driver/Monkey.h"

#include <gmock/gmock.h>

#include <sstream>

#include "gameplay/progress/UserDataManager.h"
#include "playtest/driver/Watchdog.h"
#include "shell/UILoading.h"
#include "support/GameTest.h"

namespace sky {
namespace {

using testing::HasSubstr;

class RandomPlay : public GameTest {
 protected:
  /// What the watchdog says within that time; empty for nothing.
  std::string Watch(int seconds) {
    Watchdog watchdog;
    // It looks before it waits, so Watch(1) judges the state as it is now, and each call begins
    // with a new watchdog.
    for (int i = 0; i < seconds; ++i, RunFor(1)) {
      if (const auto finding = watchdog.Look()) return finding->what;
    }
    return "";
  }
};

TEST_F(RandomPlay, FindsNothingInAShortRun) {
  std::ostringstream findings;
  const Monkey::Report report = Monkey(*this, findings).Play(10);
  EXPECT_EQ(report.errors + report.deadEnds, 0) << findings.str();
  EXPECT_FALSE(report.modes.empty());
}

TEST_F(RandomPlay, NoticesWhatMustNotHappen) {
  ReachMenu();
  EXPECT_EQ(Watch(50), "");
  // The idle menu passes for 50 s but not for 70 s.
  EXPECT_THAT(Watch(70), HasSubstr("No tap changes anything"));

  UILoading::Show();
  EXPECT_THAT(Watch(70), HasSubstr("loading screen"));

  UserDataManager::Instance()->UpdateUserRampSeasonTotalStar(0, 1);
  EXPECT_THAT(Watch(1), HasSubstr("stars"));
  UserDataManager::Instance()->UpdateUserCoin(-1);
  EXPECT_THAT(Watch(1), HasSubstr("coins"));
}

}  // namespace
}  // namespace sky

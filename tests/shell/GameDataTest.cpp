/*
 * Checks the rules inside the profile and the game configuration: which changes are mirrored to
 * analytics as user properties, how currency and level totals move, and how bad stored numbers are
 * repaired. The profile tests share a fixture that brings analytics up first and then empties what
 * was recorded. Each later look at the record therefore shows only what happened since the one
 * before.
 */
#include "shell/GameData.h"

#include <algorithm>
#include <cmath>

#include "platform/services/LocalAnalytics.h"
#include "startup/FirebaseManager.h"
#include "support/AppTest.h"

namespace sky {
namespace {

class Profile : public AppTest {
 protected:
  using Properties = std::map<std::string, std::string>;

  // Analytics has to finish its dependency check before properties are recorded. The last call
  // discards those sent during start-up.
  Profile() {
    Spawn<FirebaseManager>().StartRoutine(FirebaseManager::DoCheckStatus({}, 1));
    RunFor(1);
    TakeSent();
  }

  // Returns the recorded properties and clears them in one step.
  static Properties TakeSent() { return std::exchange(StandIn<LocalAnalytics>().userProperties, {}); }

  UserData profile;
};

TEST_F(Profile, MirrorsOnlyRealChanges) {
  profile.SetAdRewarded(2);
  profile.SetAdInterstitial(4);
  profile.SetTotalTimePlay(9);
  profile.SetIsNew(true);
  EXPECT_EQ(TakeSent(), (Properties{{"ad_rewarded", "2"},
                                    {"ad_interstitial", "4"},
                                    {"ad_total", "6"},
                                    {"total_timeplay", "9"},
                                    {"is_new", "True"}}));
  // A repeated value and a drop to zero both count as no change, so nothing is sent.
  profile.SetAdInterstitial(4);
  profile.SetAdInterstitial(0);
  profile.SetIsNew(true);
  EXPECT_EQ(TakeSent(), Properties());

  const std::string group = profile.AbTesting();
  profile.SetAbTesting("other");
  EXPECT_THAT(profile.AbTesting(), testing::AnyOf("A", "B", "C"));
  // Only the assigned group is sent; "other" neither replaces it nor reaches analytics.
  EXPECT_EQ(TakeSent(), (Properties{{"ab_testing", group}}));
}

TEST_F(Profile, SumsWhatIsEarnedAndSpent) {
  std::vector<std::pair<int, int>> changes;
  UserData::OnSoftCurrencyChanged->Subscribe([&](int size, int total) { changes.emplace_back(size, total); });
  for (const int total : {100, 40, 40}) profile.SetTotalSoftCurrency(total);
  profile.SetTotalHardCurrency(5);
  // The first number is the size of the change without a sign: going from 100 to 40 reports 60
  // with the new total 40. The repeated 40 reports nothing.
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{100, 100}, {60, 40}}));
  EXPECT_EQ(TakeSent(), (Properties{{"soft_currency_earn", "100"},
                                    {"soft_currency_spend", "60"},
                                    {"soft_currency", "40"},
                                    {"hard_currency_earn", "5"},
                                    {"hard_currency", "5"}}));
}

TEST_F(Profile, StreaksMoveTheLevelPoints) {
  profile.SetWinPoint(-3);
  profile.SetLoseStreak(1);
  profile.SetWinStreak(2);
  // Takes no argument: it works the points out from the win point and streaks, so those must be
  // set first.
  profile.SetLevelPoint();
  EXPECT_FLOAT_EQ(profile.LevelPoint(), 0.7f);
  profile.SetLoseStreak(1);
  profile.SetLevelPoint();
  EXPECT_EQ(profile.LevelPoint(), 0);
}

TEST_F(Profile, LevelsUpByItsProcess) {
  LevelData& level = profile.levelData;
  level.processStep = 10;
  level.process = 1025;
  level.LevelUp();
  level.LevelUp();
  // Between them the two calls use 1020 of the 1025 and carry the remaining 5 over.
  EXPECT_EQ(level.Level(), 2);
  EXPECT_EQ(level.process, 5);
  level.SetLevel(12);
  EXPECT_EQ(level.ProcessComplete(), 1200);
}

TEST(GameConfig, RepairsStoredValuesAndIgnoresBadRewards) {
  GameConfig config;
  config.SetRewardByAd(0);
  config.SetRewardLevelScale(NAN);
  // The zero and the NaN were ignored, leaving the defaults.
  EXPECT_EQ(config.RewardByAd(), 500);
  EXPECT_EQ(config.RewardLevelScale(), 0.05f);

  // The record points into config, so writing through it plants a bad value past the setters, as
  // reading a file would.
  const NrbfRecord saved = config.SavedRecord();
  const std::tuple<std::string_view, int (GameConfig::*)(), int> cases[] = {
      {"_adShowFromLevel", &GameConfig::AdShowFromLevel, 0},
      {"_rewardLevel", &GameConfig::RewardLevel, 10},
      {"_rewardByAd", &GameConfig::RewardByAd, 100},
      {"_reviceCountDown", &GameConfig::ReviceCountDown, 5},
      {"_reviceCountMax", &GameConfig::ReviceCountMax, 0},
      {"_reviceNoThankCountDown", &GameConfig::ReviceNoThankCountDown, 2},
  };
  for (const auto& [name, read, repaired] : cases) {
    int& stored = *std::get<int*>(std::ranges::find(saved.fields, name, &NrbfField::name)->target);
    stored = -3;
    EXPECT_EQ((config.*read)(), repaired) << name;
    // The getter writes the repaired number back as well as returning it.
    EXPECT_EQ(stored, repaired) << name;
  }
}

}  // namespace
}  // namespace sky

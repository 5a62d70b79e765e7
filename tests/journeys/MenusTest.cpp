/*
 * Walks the menus by tapping widgets by name and checks what is shown, saved and paid. The
 * fixture's constructor has already reached the menu when a test body begins. The taps form a path
 * in which a screen opened by one tap holds the target of the next, so their order matters.
 * Progress and settings are also written directly, to reach states that would otherwise take many
 * wins, and a second launch separates what was stored from what only lived in memory.
 */
#include <algorithm>

#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/core/Scenes.h"
#include "platform/localization/Localization.h"
#include "platform/services/InAppReview.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/storage/SettingsStore.h"
#include "platform/vehicle/CarController.h"
#include "platform/widgets/WidgetQuery.h"
#include "playtest/driver/LevelPlay.h"
#include "shell/DebugMode.h"
#include "shell/MusicManager.h"
#include "shell/SoundManager.h"
#include "support/AdSupport.h"
#include "support/GameTest.h"
#include "ui/UIInstance.h"
#include "ui/tester/LegacyMenu.h"

namespace sky {
namespace {

class Menus : public GameTest {
 protected:
  Menus() { ReachMenu(); }

  void TapAll(std::initializer_list<const char*> names) {
    for (const char* name : names) Tap(name, 20);
  }
  void NextSession() {
    Launch();
    ReachMenu();
  }
  void SwitchDebugModeOn() {
    for (int i = 0; i < 10; ++i) Tap("VersionInfo");
  }
  // Lets half a second pass before it looks, so callers add no wait of their own. The text has to
  // equal a shown text in full; a part of a longer line does not count.
  bool Reads(const std::string& text) {
    RunFor(0.5f);
    return std::ranges::count(Texts(), text) > 0;
  }
  static UserDataManager& Progress() { return *UserDataManager::Instance(); }
  // Adds one for each of star0 to star4 that is shown under the level's entry, so the result lies
  // between 0 and 5.
  static int LitStars(const std::string& level) {
    int lit = 0;
    for (int i = 0; i < 5; ++i) lit += IsShown(level + "/star" + std::to_string(i));
    return lit;
  }
};

TEST_F(Menus, LeadFromANewInstallThroughAWinAndKeepItsRewards) {
  TapAll({"btnPlay", "modeSkyvault", "level1", "UILevelDetail/playBtn"});
  ChooseCharacter(*this);
  for (const char* screen : {"UIMainMenu", "UISelectMode", "UIModeRamp", "UILevelDetail", "MenuBackdrop"}) {
    EXPECT_FALSE(IsShown(screen)) << screen;
  }
  GetIntoCar(*this);
  Drive();
  ASSERT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);
  // Has to be read before the result screen is tapped through: the win itself is not yet in the
  // balance, and the difference after the tap is the reward. With 2 coins here and 5502
  // afterwards, the reward is 5500 and the final balance, once tripled, has to be 2 + 3 * 5500 =
  // 16502.
  const int collected = Progress().GetUserCoin();
  Tap("UILevelCompleteRampMode/btnNext", 30);
  const int reward = Progress().GetUserCoin() - collected;
  ASSERT_GT(reward, 0);
  TapAll({"btnX3", "UIBonusReward/btnNext"});

  const int stars = Progress().GetTotalAllRampSeasonStar();
  ASSERT_GT(stars, 0);
  // The first round looks at the level list the win leads back to, the second at the same list
  // after a new launch. Running the same checks twice shows that the stored progress agrees with
  // the progress on screen.
  for (const bool isRelaunched : {false, true}) {
    if (isRelaunched) {
      NextSession();
      TapAll({"btnPlay", "modeSkyvault"});
    }
    Until("level10", 10);
    EXPECT_TRUE(Reads(std::to_string(collected + 3 * reward)));
    EXPECT_FALSE(IsShown("UIMainMenu") || IsShown("UILoading"));
    EXPECT_EQ(LitStars("level1"), stars);
    // One win opens just the next level: the second loses its lock while the third keeps it.
    EXPECT_FALSE(IsShown("level2/lockGO"));
    EXPECT_TRUE(IsShown("level3/lockGO"));
  }
}

TEST_F(Menus, KeepALockedLevelModeAndSeasonShut) {
  TapAll({"btnPlay", "modeFreeCity"});
  EXPECT_EQ(StandIn<LocalAnalytics>().Last("screen_mode_click")["button"], AnalyticsValue("free_city"));
  EXPECT_TRUE(Reads("Unlock after\n complete levels 4 times"));
  TapAll({"modeSkyvault", "level2"});
  // A tap on a locked level makes its entry refuse taps for a moment. It has to answer again
  // within a second, and the detail screen must not have opened.
  EXPECT_FALSE(CanTap("level2"));
  RunFor(1);
  EXPECT_TRUE(CanTap("level2"));
  EXPECT_FALSE(IsShown("UILevelDetail"));

  // The guide asks for 4 completed levels, so a change of -4 opens the mode. Eleven stars are one
  // short of the 12 its season asks for, which is why the mode can be entered but the level list
  // stays away. The single star added further down closes that gap.
  Progress().UpdateGameModeCurrentUnlockAmount(ModeData::ModeType::FreeCity, -4);
  Progress().UpdateUserRampSeasonTotalStar(0, 11);
  TapAll({"UIModeRamp/backBtn", "modeFreeCity"});
  EXPECT_TRUE(Reads("12"));
  EXPECT_FALSE(IsShown("level1"));

  Progress().UpdateUserRampSeasonTotalStar(0, 1);
  TapAll({"unlockGuide/okBtn", "modeFreeCity", "level1", "UILevelDetail/playBtn"});
  Until("SS1_LV0", 5);
}

TEST_F(Menus, StartTheLevelLastOpenedAndWorkByKeys) {
  Progress().SetHighestRampSeasonLevel(0, 2);
  // Gives the screen a second to settle before the key goes down, then waits for what the key
  // should bring up.
  const auto press = [this](Key key, const char* expected) {
    RunFor(1);
    PressKey(key);
    Until(expected, 5);
  };
  press(Key::Enter, "UISelectMode");
  press(Key::Escape, "UIMainMenu");
  TapAll({"btnPlay", "modeSkyvault", "level1", "UILevelDetail/closeButton"});
  // Progress names level index 2 as the highest, so Enter has to pick that one although the detail
  // closed just before belonged to level1, which is index 0. Entries count from 1, scenes from 0.
  press(Key::Enter, "UILevelDetail");
  press(Key::Enter, "SS0_LV2");
  EXPECT_FALSE(Scenes::Find("SS0_LV0"));

  TapAll({"skipbtn", "uiSelectCharacter/backBtn", "btnGarage", "UIGara/btnBack"});
  Until("UIMainMenu", 1);
}

TEST_F(Menus, ApplySettingsAtOnceAndRememberThem) {
  TapAll({"btnSetting", "volumeSlider", "soundSlider", "btnLanguage", "French"});
  EXPECT_TRUE(Reads("Langue"));
  // Kept from before the relaunch, since the value restored later is compared with exactly this
  // one.
  const float music = MusicManager::Volume();
  EXPECT_LT(music, 0.6f);

  // The app runs ten seconds without a tap: with a language already saved, the chooser must not be
  // up and the menu has to read in French.
  Launch();
  RunFor(10);
  EXPECT_FALSE(IsShown("UILanguage"));
  EXPECT_TRUE(Reads("Jouer"));
  EXPECT_FLOAT_EQ(MusicManager::Volume(), music);
  EXPECT_NEAR(SoundManager::Volume(), 0.5f, 0.05f);

  SettingsStore::DeleteAll();
  Launch();
  ReachMenu();
  EXPECT_EQ(SettingsStore::GetInt("FIRST_TIME_LOCALIZATION"), 1);
}

TEST_F(Menus, PayFreeCoinsOnlyForAnAdWatchedToItsEnd) {
  RunFor(2);
  Tap("btnAddCoin");
  SkipAd(*this);
  // The balance starts at 0, so 0 after the skipped ad and 1000 after the watched one mean exactly
  // one payment.
  EXPECT_EQ(Progress().GetUserCoin(), 0);
  RunFor(2);
  Tap("btnAddCoin");
  WatchAd(*this);
  EXPECT_EQ(Progress().GetUserCoin(), 1000);
}

TEST_F(Menus, AskForARatingAtTheThirdWinAndThenShowTheResult) {
  // With two wins already counted, the run below is the third.
  SettingsStore::SetInt(Constant::COMPLETE_COUNT, 2);
  TapAll({"btnPlay", "modeSkyvault", "level1", "UILevelDetail/playBtn"});
  ChooseCharacter(*this);
  GetIntoCar(*this);
  Drive();
  Until("UIRate", 30);
  EXPECT_FALSE(IsShown("UILevelCompleteRampMode"));
  TapAll({"UIRate/closeButton", "UILevelCompleteRampMode/btnNext"});
}

TEST_F(Menus, OpenTheStorePageOnlyWhenTheReviewPromptFails) {
  std::vector<std::string> pages;
  app->onOpenUrl.Subscribe([&pages](const std::string& url) { pages.push_back(url); });
  const auto ask = [this](const char* button) {
    bool isHidden = false;
    UIInstance::instance->ShowRatePopup([&isHidden] { isHidden = true; });
    Tap(button);
    // The callback writes to a local of this lambda, so the wait for it belongs in here, before
    // that local goes out of scope.
    ASSERT_TRUE(RunUntil([&] { return isHidden; }));
  };
  ask("UIRate/closeButton");
  EXPECT_EQ(SettingsStore::GetInt(Constant::IS_RATED), 0);
  ask("submitButton");
  EXPECT_EQ(SettingsStore::GetInt(Constant::IS_RATED), 1);
  EXPECT_TRUE(pages.empty());
  // From here the review request is answered with an error. Only this last submission may open a
  // page; the earlier one left the list empty.
  StandIn<LocalInAppReview>().request.answer = Answer::Error;
  ask("submitButton");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].ends_with("com.brackwater.skyvault"));
}

TEST_F(Menus, OfferTheTesterToolsFromTheTenthTapOnTheVersion) {
  for (int i = 0; i < 9; ++i) Tap("VersionInfo");
  EXPECT_FALSE(IsShown("btnTester"));
  Tap("VersionInfo");
  TapAll({"btnTester", "UnlockAllSeasonLevels", "UnlockMode", "AddMoney", "showPlayUI", "toggle"});
  EXPECT_TRUE(DebugMode::IsOn());
  EXPECT_EQ(Progress().GetUserCoin(), 999999);
  EXPECT_TRUE(Progress().IsLevelUnlocked(1, 5));

  NextSession();
  TapAll({"btnTester", "UITester/backBtn", "btnPlay", "modeCarJump", "level2"});
  ChooseCharacter(*this);
  EXPECT_TRUE(Scenes::Find("JUMP_LV1"));
  GetIntoCar(*this);
  RunFor(1);
  // The play controls are hidden by transparency alone: the gas button has an alpha of 0 and still
  // takes taps, while the pause button stays visible.
  EXPECT_EQ(WidgetQuery::GroupAlpha(*FindShown("btnGas")), 0);
  EXPECT_TRUE(CanTap("btnGas"));
  EXPECT_EQ(WidgetQuery::GroupAlpha(*FindShown("btnPause")), 1);
}

TEST_F(Menus, LeadThroughTheOlderMenusAndTheTestSceneBackHome) {
  SwitchDebugModeOn();
  TapAll({"btnTester", "legacyMenu"});
  RunFor(1);
  EXPECT_FALSE(CanTap("level2"));
  TapAll({"level1", "UILegacyMenu/playBtn"});
  Until(GameState::Play, 1);
  SetKey(Key::Up, true);
  RunFor(2);
  EXPECT_GT(PlayerVehicle::Active()->GetTransform().Position().z, -145);
  RunFor(20);  // into the far wall
  SetKey(Key::Up, false);

  TapAll({"UITestLevel/backBtn", "btnTester", "legacyGrid", "level1"});
  ChooseCharacter(*this);
  EXPECT_TRUE(Scenes::Find("LV_0"));
  TapAll({"btnPause", "btnHome", "btnTester"});

  // Called directly, with no win screen on the way, and judged by the setting it leaves behind.
  UIManager::WinContinue();
  EXPECT_EQ(SettingsStore::GetInt("LevelOpen1"), 1);
}

}  // namespace
}  // namespace sky

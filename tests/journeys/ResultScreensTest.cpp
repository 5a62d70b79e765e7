/*
 * Plays levels to their end and checks the screens that follow: what they reveal, what they pay
 * and where each button leads. The fixtures build on each other: the common one waits for scene
 * changes, the season one sets up a level whose reward is known in advance, and the jump one
 * builds decks of adjustable height. Coins are paid with the win and ads add to them later, so
 * tests compare balances at several moments. Each scene change is also checked for a leftover ad
 * and a wrong time scale.
 */
#include "ads/AdsManager.h"
#include "content/levels/LevelItems.h"
#include "content/levels/LevelParts.h"
#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/Constant.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/levels/LevelTriggers.h"
#include "gameplay/modes/JumpGameManager.h"
#include "gameplay/modes/RampGameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/core/Scenes.h"
#include "platform/storage/SettingsStore.h"
#include "shell/DataManager.h"
#include "support/AdSupport.h"
#include "support/LevelTest.h"
#include "ui/MissionLines.h"

namespace sky {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using enum SubMissionGameData::ESubMissionType;
using MainType = MainMissionGameData::EMainMissionType;

TEST(MissionLines, WordEachKindOfMission) {
  EXPECT_EQ(MissionLines::MainLine({MainType::Time, {65, 90, 120}}, 0), "Finish level in 01:05");
  // The third star for time asks for no limit in words, whatever number its entry holds. Seconds
  // become minutes and seconds, 65 giving 01:05, and points are padded to three digits.
  EXPECT_EQ(MissionLines::MainLine({MainType::Time, {65, 90, 120}}, 2), "Complete level");
  EXPECT_EQ(MissionLines::MainLine({MainType::Point, {1, 4, 80}}, 2), "Finish level with 080 points");
  // A kind that has no wording, such as the last one here, yields an empty line.
  const std::pair<SubMissionGameData, const char*> cases[] = {{{NitroMeter, 200}, "Nitro meter: 200.00m"},
                                                              {{RaceTime, 75}, "Complete level in 01:15"},
                                                              {{ObstacleCrash, 120}, "Obstacle Crash: 120 times"},
                                                              {{Drift, 5}, ""}};
  for (const auto& [mission, line] : cases) EXPECT_EQ(MissionLines::SubLine(mission), line);
}

class PlayScreens : public LevelTest {
 protected:
  static int Coins() { return UserDataManager::Instance()->GetUserCoin(); }
  static bool IsMrecUp() { return IsShown("MrecAd"); }

  /// Waits until the loading screen has come and gone, with no MREC left over it or what follows.
  void AwaitScene(std::string_view name) {
    Until("UILoading", 2);
    // Looks for the ad at every poll, not just at the end. A failure also ends the wait, so one
    // stray ad is not reported again for each remaining poll.
    const auto hasArrived = [] {
      EXPECT_FALSE(IsMrecUp());
      return !IsShown("UILoading") || HasFailure();
    };
    ASSERT_TRUE(RunUntil(hasArrived));
    Until(name, 0.1f);
    RunFor(2);
    EXPECT_FALSE(IsMrecUp());
    // Pausing must not leak into the next scene, so time has to run at full speed again.
    EXPECT_EQ(Time::Scale(), 1);
  }
};

class SeasonScreens : public PlayScreens {
 protected:
  /// Three stars, one sub-mission, two pickups and the one coin of a run with no respawn.
  static constexpr int REWARD = 5000 + 500 + 2 + 1;

  SeasonScreens() {
    Arrive([](GameObject& world) {
      // Both pickups lie on the straight way to the finish, so a plain drive collects them and
      // fulfils the second sub-mission below.
      for (const float z : {50.0f, 70.0f}) AddNitro(world, {FORWARD * z});
    });
    // A reference into the shared catalogue: the missions are changed in place, and this has to
    // come before the level starts. The air time of 30 is out of reach on this flat run, so
    // exactly one of the two sub-missions is met.
    auto& level = GameDataManager::Instance()->rampDatas.rampDatas[0].levelDatas[0];
    level.mainMission = {MainType::Time, {50, 70, 100}};
    level.subMission = {{AirTime, 30}, {NitroPickup, 2}};
    DataManager::GameConfig().adInterOnComplete = false;
    StartLevel(*this, LevelId::Season(0, 0));
  }

  void Win() {
    DriveTo(FINISH_LINE);
    Until(GameState::Complete, 6);
  }

  void WinAndOpenBonus() {
    Win();
    Tap("UILevelCompleteRampMode/btnNext", 15);
    Until("btnX3", 2);
    // Long enough for the bonus screen to take taps, but too short for the button that declines
    // the offer.
    RunFor(0.5f);
  }
};

TEST_F(SeasonScreens, TheResultIsRevealedAndAnAdTriplesItOnce) {
  Win();
  RunFor(0.5f);
  // The whole reward is in the balance half a second after the win, long before the reveal has
  // counted it up. That is why leaving early costs nothing.
  EXPECT_EQ(Coins(), REWARD);
  EXPECT_TRUE(CanTap("btnHome"));
  RunFor(6);
  // Home can be tapped from the start, whereas the next button is held back while the reveal runs,
  // even after 6.5 seconds.
  EXPECT_FALSE(CanTap("btnNext"));
  EXPECT_TRUE(IsMrecUp());
  Until("btnNext", 4);
  EXPECT_THAT(Texts(), IsSupersetOf({"Level Reward", "5500", "Nitro Pickup", "2", "Perfect Level", "5503",
                                     "Air time: 30.00s", "Nitro Pickp: 02 times"}));
  EXPECT_TRUE(IsShown("mainStarsRtf/star0"));
  EXPECT_FALSE(IsShown("submissionTxt0Row/star0"));
  EXPECT_TRUE(IsShown("submissionTxt1Row/star0"));

  Tap("btnNext");
  Until("btnMissout", 4);
  EXPECT_THAT(Texts(), IsSupersetOf({"5503", "16509"}));
  Tap("btnX3");
  // Before the ad has covered the screen.
  Tap("btnX3", 0.2f);
  // Neither the second tap nor this key may count once an ad is on its way: the balance has to end
  // at 3 * 5503 = 16509, with the bonus screen still open.
  PressKey(Key::Escape);
  WatchAd(*this);
  EXPECT_EQ(Coins(), 3 * REWARD);
  EXPECT_FALSE(CanTap("btnX3") || CanTap("btnMissout"));
  EXPECT_THAT(Events("earn_virtual_currency"),
              ElementsAre(R"({"possition_currency":"ingame_win","value":5503,"virtual_currency_name":"coins"})",
                          R"({"possition_currency":"x3_coins","value":5503,"virtual_currency_name":"coins"})"));

  Tap("UIBonusReward/btnNext");
  AwaitScene("UIModeRamp");
  EXPECT_THAT(Events("screen_bonus_click"), ElementsAre(HasSubstr(" x3_coins"), HasSubstr("next")));
  // A new launch shows that the tripled sum was stored.
  Launch();
  ReachMenu();
  EXPECT_EQ(Coins(), 3 * REWARD);
}

TEST_F(SeasonScreens, AnAdThatDoesNotPayLeavesAWayOut) {
  const std::function<void()> outcomes[] = {[this] { SkipAd(*this); },
                                            [this] {
                                              // The flag is not reset in this test, so this
                                              // outcome has to stay last in the list.
                                              AdService().failsToShow = true;
                                              WatchAd(*this);
                                            }};
  int wins = 0;
  for (const auto& endAd : outcomes) {
    WinAndOpenBonus();
    ASSERT_FALSE(CanTap("btnMissout"));
    Tap("btnX3");
    endAd();
    // Only the wins pay: 5503 after the first round and 11006 after the second.
    EXPECT_EQ(Coins(), ++wins * REWARD);
    Tap("btnMissout", 0.5f);
    AwaitScene("UIModeRamp");
    // Gives the next round a level to win, because each round begins with the drive to the finish.
    StartLevel(*this, LevelId::Season(0, 0));
  }
}

TEST_F(SeasonScreens, ReplayStartsCleanAndHomeKeepsTheCoinsOfAnUnfinishedReveal) {
  Win();
  Tap("btnReplay", 15);
  AwaitScene("SS0_LV0");
  ChooseCharacter(*this);
  GetIntoCar(*this);
  Win();
  // Early enough that neither the first star nor the total is on screen yet. Leaving now must
  // still keep the coins of both wins, 11006 in all.
  RunFor(0.4f);
  EXPECT_FALSE(IsShown("mainStarsRtf/star0"));
  EXPECT_THAT(Texts(), Not(Contains("5503")));
  PressKey(Key::Escape);
  AwaitScene("MainMenu");
  EXPECT_EQ(Coins(), 2 * REWARD);
}

TEST_F(SeasonScreens, WhatAWinUnlocksIsAnnouncedOnTheWay) {
  UserDataManager& progress = *UserDataManager::Instance();
  const BaseItemData& car = *GameDataManager::Instance()->GetItemData(ItemType::Car, 3);
  // Leaves the car and the mode one win short. With a price of 5, the count becomes 4 and the
  // change of -4 leaves 1 to go; the mode asks for 4 and gets -3.
  SettingsStore::SetInt(Constant::COMPLETE_COUNT, car.unlockPrice - 1);
  progress.UpdateUserItemCurrentUnlockAmount(car, 1 - car.unlockPrice);
  progress.UpdateGameModeCurrentUnlockAmount(ModeData::ModeType::FreeCity, -3);
  Win();
  // The car is announced before the result screen, the mode only after Home is tapped, and that
  // second announcement leads to the mode selection instead of the main menu.
  EXPECT_FALSE(IsShown("UILevelCompleteRampMode"));
  Tap("uiRewardUnlockCar/closeButton");
  Tap("UILevelCompleteRampMode/btnHome");
  RunFor(3);
  EXPECT_FALSE(IsMrecUp());
  Tap("uiRewardUnlockMode/closeButton");
  AwaitScene("UISelectMode");
  EXPECT_FALSE(IsShown("UILevelCompleteRampMode"));
  EXPECT_EQ(Coins(), REWARD);
}

TEST_F(SeasonScreens, PauseShowsTheMissionsAndLeadsToSettingsRestartAndHome) {
  DriveTo(100);
  PressKey(Key::Escape);
  // Read right after the pause begins; the car has to be at exactly this place until the game
  // resumes.
  const Vec3 pausedAt = Car().GetTransform().Position();
  RunFor(1);
  EXPECT_THAT(Texts(), IsSupersetOf({"Finish level in 00:50", "Complete level", "Air time: 30.00s"}));
  EXPECT_FALSE(IsShown("subMissionTxt0Row/star0"));
  EXPECT_TRUE(IsShown("subMissionTxt1Row/star0"));

  Tap("uiPauseRamp/btnSetting");
  RunFrames(3);
  PressKey(Key::Escape);  // too early to count
  RunFor(1);
  EXPECT_FALSE(IsShown("uiPauseRamp"));
  // This one closes the settings alone, so the car must not have moved. The next one closes the
  // pause screen and the car rolls on.
  PressKey(Key::Escape);
  RunFor(1);
  EXPECT_EQ(Car().GetTransform().Position(), pausedAt);
  PressKey(Key::Escape);
  RunFor(1);
  EXPECT_GT(Car().GetTransform().Position().z, pausedAt.z + 5);

  Tap("btnPause");
  Tap("btnRestart");
  AwaitScene("SS0_LV0");
  ChooseCharacter(*this);
  Tap("btnPause");
  RunFor(1);
  // The row was starred before the restart, so the pickups have to be counted from zero again.
  EXPECT_FALSE(IsShown("subMissionTxt1Row/star0"));
  Tap("btnHome");
  // An ad that opens with the app may fall into the loading, while the state is still Pause.
  AdsManager::ShowInterstitial({}, "default", "default", true);
  AwaitScene("MainMenu");
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Main);
}

TEST_F(PlayScreens, TheOlderFailScreenRestartsItsScene) {
  ReachMenu();
  Scenes::Load(Constant::SCENE_GAMEPLAY);
  RunFor(1);
  EXPECT_FALSE(IsShown("UILevelFail"));
  // Held as a Ref so that it can still be asked after its scene is gone: it tests false once the
  // panel no longer exists, which proves that the scene was really replaced.
  const Ref<UIAnim> panel = Scenes::FindObject("FailCanvas")->GetInChildren<UIAnim>(true);
  panel->Show();
  Tap("UILevelFail/btnRestart");
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Restart);
  AwaitScene("LV_0");
  EXPECT_FALSE(panel);
}

/// Every jump level is a short deck that ends `drop` metres above a plain.
class JumpScreens : public PlayScreens {
 protected:
  static constexpr float DECK = 40;

  JumpScreens() {
    for (const int level : {0, 1, 5}) {
      // The scene is built when it is loaded, not here, so it uses the values that drop and hasLip
      // have at that moment. A test can therefore change them between two levels. Only these three
      // level numbers get such a deck.
      Scenes::Register(LevelId::Jump(level).SceneName(),
                       [this](GameObject& root) { BuildLevel(root.CreateChild("Level")); });
    }
    ReachMenu();
    DataManager::GameConfig().adInterOnComplete = false;
    // With many wins counted and the rating marked as given, no request for a rating comes between
    // a landing and its result.
    SettingsStore::SetInt(Constant::COMPLETE_COUNT, 20);
    SettingsStore::SetInt(Constant::IS_RATED, 1);
  }

  void BuildLevel(GameObject& world) const {
    AddStartArea(world.Add<LevelJumpManager>(), {}, ROAD_WIDTH);
    AddFlyOver(world.Require<LevelJumpManager>(), {{{{0, 40, 300}, {0, 20, 0}}, {{0, 0, 0}}, 3}});
    // The box is 2 high and centred at -1, so its top lies at 0. It is 80 long around the origin,
    // which puts its edge at z = 40.
    world.CreateChild("deck", {0, -1, 0}).Add<BoxCollider>(Vec3(START_AREA_WIDTH, 2, 2 * DECK));
    world.CreateChild("yard", {0, -1, -START_AREA_LENGTH / 2})
        .Add<BoxCollider>(Vec3(START_AREA_WIDTH, 2, START_AREA_LENGTH));
    AddJumpStartGate(world, {FORWARD * 5.0f}, {ROAD_WIDTH, 10});
    if (hasLip) AddJumpLip(world, {FORWARD * (DECK - 1)}, {START_AREA_WIDTH, 10});
    // Centred ten below the drop and 20 high, so the top of the plain lies exactly at -drop: a
    // drop of 10 puts the centre at -20 and the surface at -10.
    GameObject& ground = world.CreateChild("ground", {0, -drop - 10, 0});
    ground.Add<BoxCollider>(Vec3(3000, 20, 3000));
    ground.Add<TerrainGroundController>();
  }

  // Returns with the car at the edge of the deck; the flight and its result are still to come.
  void Jump(int level) {
    StartLevel(*this, LevelId::Jump(level));
    DriveTo(DECK);
  }

  float drop = 10;
  bool hasLip = true;
};

TEST_F(JumpScreens, EachGradePaysByItsTableAndAnAdMakesItFiveFold) {
  const struct {
    float drop;
    int perMetre, perSecond;
  } cases[] = {{10, 10, 20}, {210, 20, 40}, {410, 25, 100}};
  int reward = 0;
  for (const auto [height, perMetre, perSecond] : cases) {
    drop = height;
    const int before = Coins();
    Jump(5);
    Until("UILevelCompleteJumpMode/btnNext");
    const int forDistance = static_cast<int>(JumpGameManager::Current()->Distance() * perMetre);
    // Each part is cut to whole coins before they are added. At 10 and 20 coins, 12.37 m give 123
    // and 1.57 s give 31, together 154, whereas cutting the sum of 155.1 once would give 155.
    reward = forDistance + static_cast<int>(JumpGameManager::Current()->CurrentPlayTime() * perSecond);
    EXPECT_EQ(Coins() - before, reward) << height;
    EXPECT_THAT(Texts(), IsSupersetOf({std::to_string(forDistance), std::to_string(reward)}));
    // The last grade stays on its result screen, because the ad offer below starts from there.
    if (height == std::end(cases)[-1].drop) break;
    Tap("btnHome");
    AwaitScene("MainMenu");
  }

  const int before = Coins();
  Tap("btnNext");
  Tap("btnX3");
  WatchAd(*this);
  // The single reward was paid on landing and is part of the earlier balance, so the ad adds four
  // more to make five.
  EXPECT_EQ(Coins() - before, 4 * reward);
  Tap("UIBonusJumpMode/btnNext");
  AwaitScene("JUMP_LV0");
}

TEST_F(JumpScreens, EveryFailurePaysItsConsolationAndSkipGoesOn) {
  // Without the lip the drive off the deck does not count as a jump, and the level ends on the
  // fail screen.
  hasLip = false;
  Jump(0);
  Until("UILevelOverJumpMode");
  RunFor(2.5f);
  // The skip button is still held back after 2.5 seconds, while the consolation is already paid
  // and replay can be tapped.
  EXPECT_FALSE(CanTap("btnSkip"));
  EXPECT_TRUE(IsMrecUp());
  EXPECT_EQ(Coins(), 1000);
  Tap("btnReplay");
  AwaitScene("JUMP_LV0");

  ChooseCharacter(*this);
  GetIntoCar(*this);
  DriveTo(DECK);
  Tap("UILevelOverJumpMode/btnSkip", 20);
  AwaitScene("JUMP_LV1");
  // The second failure pays another 1000, and skipping to the next level neither adds to that nor
  // takes from it.
  EXPECT_EQ(Coins(), 2000);

  ChooseCharacter(*this);
  Tap("btnPause");
  Tap("uiPauseJump/btnRestart");
  AwaitScene("JUMP_LV1");
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Ready);
}

}  // namespace
}  // namespace sky

/*
 * Plays one season level from arrival to finish, and through its side paths: pickups and
 * obstacles, the wrong-way alert, try cars, falls, revives and game over. The fixture furnishes
 * the level through Arrive, can replay it with other missions, and reads results from the running
 * RampGameManager, the saved progress and the logged events. Time limits matter throughout,
 * because respawns, count-downs and ads run on the game's clock between one step and the next.
 */
#include "content/levels/LevelItems.h"
#include "framework/GameStateManager.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/catalogue/ItemIdentifier.h"
#include "gameplay/levels/TriggerActiveRigid.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/modes/RampGameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarsManager.h"
#include "platform/core/Scenes.h"
#include "shell/DataManager.h"
#include "support/AdSupport.h"
#include "support/LevelTest.h"

namespace sky {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using enum SubMissionGameData::ESubMissionType;
using EMainMissionType = MainMissionGameData::EMainMissionType;

class SeasonLevel : public LevelTest {
 protected:
  static RampGameManager& Game() { return *Ref<RampGameManager>(RampGameManager::Current()); }
  static float Gathered(SubMissionGameData::ESubMissionType type) {
    return Game().subMissionsProgressController->GetCurrentProgress(type);
  }

  /// Plays the level again with these missions.
  void Replay(MainMissionGameData main, std::vector<SubMissionGameData> subs) {
    // Changes the loaded catalogue entry for season 0, level 0, so the missions have to be in
    // place before StartLevel begins the level with them.
    auto& level = GameDataManager::Instance()->rampDatas.rampDatas[0].levelDatas[0];
    level.mainMission = std::move(main);
    level.subMission = std::move(subs);
    StartLevel(*this, LevelId::Season(0, 0));
  }

  // Spends the five respawns a level starts with, checking that the counter on screen goes from X4
  // down to X0. The sixth fall finds none left and must lead to the revive offer instead of a
  // respawn. Callers therefore start their next step with the revive count-down already running.
  void UseUpRespawns() {
    DriveTo(10);
    for (int fall = 1; fall <= 5; ++fall) {
      FallOff();
      ASSERT_TRUE(RunUntil([] { return !Game().isReSpawn; }, 2.1f));
      ASSERT_THAT(Texts(), Contains("X" + std::to_string(5 - fall)));
    }
    FallOff();
    ASSERT_EQ(GameStateManager::CurrentState(), GameState::ReviceContinue);
  }
};

TEST_F(SeasonLevel, IsPlayedFromFlyOverToFinishAndSaved) {
  Arrive([](GameObject& world) {
    AddCoin(world, {FORWARD * 30.0f});
    for (const float z : {50.0f, 70.0f}) AddNitro(world, {FORWARD * z});
  });
  // The two nitro pickups at 50 and 70 meet the first sub mission once the car has reached 100.
  // The time mission is expected to give two stars, so the finish has to miss the 5 but keep
  // within the 60.
  Replay({EMainMissionType::Time, {5, 60, 90}}, {{NitroPickup, 2}, {AirTime, 3}});
  DriveTo(100);
  EXPECT_EQ(Car().Nitro(), 50);
  EXPECT_EQ(UserDataManager::Instance()->GetUserCoin(), 10);
  EXPECT_FALSE(IsShown("getOutVehicle"));

  Drive();
  ASSERT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);
  EXPECT_EQ(Game().StarMainMission(), 2);
  EXPECT_EQ(Game().LevelReward(), 2500 + 500);
  EXPECT_EQ(Gathered(PerfectLevel), 1);
  EXPECT_EQ(DataManager::UserData().totalComplete, 1);
  Until(GameState::Complete, 4.1f);
  EXPECT_THAT(Events("level_start_0_0"), Contains(R"({"use_char":"char_0"})"));
  EXPECT_THAT(Events("x_play_start_count_1"), ElementsAre(R"({"level":"0_0","mode":"skyvault"})"));
  EXPECT_THAT(Events("level_win_all"), ElementsAre(R"({"level":"0_0"})"));
  EXPECT_THAT(Events("level_win__0_0"), ElementsAre(HasSubstr(R"("use_car":"car_0")")));

  // Launching again makes the game read its progress back from storage. The total of 3 is two main
  // mission stars plus one from the sub missions, and the highest level moves on to 1.
  Launch();
  ReachMenu();
  EXPECT_EQ(UserDataManager::Instance()->GetUserRampSeasonTotalStar(0), 3);
  EXPECT_EQ(UserDataManager::Instance()->GetHighestRampSeasonLevel(0), 1);
}

TEST_F(SeasonLevel, CountsEachObstacleOnceAndANearMissNotAtAll) {
  Ref<TriggerActiveRigid> missed;
  Arrive([&](GameObject& world) {
    // The crates stand one unit left and right of the middle, in the path of the car. The cone
    // stands 4 to the side, near enough to be activated as the car passes but not to be hit. Two
    // crashes, not three, must be counted.
    for (const Vec3& place : {Vec3(-1, 0, 60), Vec3(1, 0, 120)}) AddBreakable(world, Prop::Crate, {place});
    missed = AddBreakable(world, Prop::Cone, {{4, 0, 30}}).GetInChildren<TriggerActiveRigid>();
  });
  Replay({EMainMissionType::Point, {0, 1, 2}}, {{ObstacleCrash, 2}, {RaceTime, 1}});
  DriveTo(30);
  EXPECT_TRUE(missed->IsActived());
  DriveTo(FINISH_LINE);
  EXPECT_FALSE(missed->IsActived());
  EXPECT_EQ(Gathered(ObstacleCrash), 2);
  EXPECT_EQ(Game().StarMainMission(), 1);
  EXPECT_EQ(Game().StarSubMission(), 1);
}

TEST_F(SeasonLevel, WarnsWhileTheCarPointsTheWrongWay) {
  Arrive();
  DriveTo(40);
  // The car is first turned right round, then put back at the same place facing forward. The
  // second pass shows that the alert also goes away again. Each pass waits 1.1 seconds before
  // looking.
  for (const bool isWrong : {true, false}) {
    Car().Teleport({FORWARD * 45.0f, AngleAxis(isWrong ? 180 : 0, UP)});
    RunFor(1.1f);
    EXPECT_EQ(IsShown("wrongWayAlertContainer"), isWrong);
  }
}

// Skipping the ad must leave the player on foot, and watching it to the end must put them in the
// car. The last check shows that the try car is only lent: once the player has left it, the user
// data still has no entry for it.
TEST_F(SeasonLevel, ATryCarIsDrivenAfterItsAdAndLeftAgain) {
  ArriveOnFoot();
  ASSERT_EQ(CarsManager::instance->TryCars().size(), 2u);
  const int id = CarsManager::instance->TryCars()[0]->Require<ItemIdentifier>().id;
  WalkToCar(*this, id);
  EXPECT_FALSE(IsShown("getInVehicle"));
  Tap("tryCar");
  SkipAd(*this);
  EXPECT_FALSE(PlayerVehicle::Active());

  RunFor(2);
  Tap("tryCar");
  WatchAd(*this);
  EXPECT_EQ(Game().carName, "car_" + std::to_string(id));
  PressKey(Key::E);
  EXPECT_FALSE(PlayerVehicle::Active());
  Until("getInVehicle", 1);
  EXPECT_FALSE(UserDataManager::Instance()->GetUserItemData(ItemType::Car, id));
}

TEST_F(SeasonLevel, AReviveGoesOnButIsNoPerfectRun) {
  Arrive();
  UseUpRespawns();
  EXPECT_EQ(Events("level_died__0_0").size(), 5u);
  // The position is expected as 0, since the car got no further than the start of the level,
  // before any later save point.
  EXPECT_THAT(Events("level_revive__0_0"), ElementsAre(HasSubstr(R"("position_revive":"0")")));
  RunFor(4.6f);  // less is left of the count-down than the ad needs to come up
  Tap("btnRevive");
  WatchAd(*this);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  // A revive gives 2 respawns, fewer than the 5 of a fresh start. The perfect level mission must
  // then stay at 0 although the level is finished.
  EXPECT_EQ(Game().AmountRespawn(), 2);

  Drive();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);
  EXPECT_EQ(Gathered(PerfectLevel), 0);
}

TEST_F(SeasonLevel, AReviveThatRunsOutIsAGameOver) {
  Arrive();
  UseUpRespawns();
  // Nothing is tapped here, so the count-down runs out by itself and the level counts as one
  // failure. Restarting must bring back all five respawns.
  Until(GameState::GameOver, 5.1f);
  EXPECT_EQ(GlobalValues::CountFail(), 1);
  EXPECT_THAT(Events("level_failed_all"), ElementsAre(R"({"level":"0_0"})"));
  Tap("btnRestart");
  Until(GameState::Ready, 1);
  EXPECT_EQ(Game().AmountRespawn(), 5);
}

TEST_F(SeasonLevel, TheFinishDoesNotCountDuringTheReviveCountDown) {
  Arrive();
  // Ten units before the line the car still has enough speed to roll across it with no further
  // input. The position check proves that it did cross during the count-down. Without it, the
  // missing WaitComplete entry in the log could simply mean that the car stopped short.
  DriveTo(FINISH_LINE - 10);
  GameStateManager::Revice(false);
  Until(GameState::GameOver, 5.1f);
  EXPECT_GT(Car().GetTransform().Position().z, FINISH_LINE);
  EXPECT_EQ(Logged("--> WaitComplete"), 0);
}

}  // namespace
}  // namespace sky

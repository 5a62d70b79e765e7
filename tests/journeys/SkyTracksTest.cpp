/*
 * Drives each track of season 0 with the autopilot to prove that it can be won with full stars,
 * that falls end quickly and leave enough run-up, and that a fast car with endless nitro stays on
 * the road. The parameter is the level index, and each test runs once for each of the ten levels.
 * Two of the three tests go leg by leg, from one save point to the next. A last test wins the
 * single level LV_0, which is loaded by its scene name.
 */
#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/modes/RampGameManager.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/Waypoint.h"
#include "playtest/driver/Autopilot.h"
#include "playtest/driver/LevelPlay.h"
#include "support/GameTest.h"

namespace sky {
namespace {

constexpr int SEASON_LEVELS = 10;
constexpr int FASTEST_CAR = 7;
/// Seconds from leaving the road to being caught: a fall should be over soon.
constexpr float CAUGHT_WITHIN = 1.4f;

class SkyTrack : public GameTest, public testing::WithParamInterface<int> {
 protected:
  // The car is given before the level starts, so that the level opens with it. Ids used here are 0
  // for the first car and FASTEST_CAR.
  void Start(int carId) {
    ReachMenu();
    GiveCar(carId);
    StartLevel(*this, LevelId::Season(0, GetParam()));
  }

  static bool HasFinished() { return GameStateManager::CurrentState() == GameState::WaitComplete; }
  static bool HasFallen() { return GameManager::Instance->isReSpawn; }

  /// Until the next save point, the finish or a fall. Nitro is used at every chance, or never.
  void DriveOneLeg(bool hasNitro) {
    CarController& car = *PlayerVehicle::Active();
    Autopilot autopilot(*Scenes::FindFirst<WaypointsContainer>());
    const int from = LevelManager::Instance->CurrentSavePointIndex();
    // This condition also does the driving. Each time RunUntil asks whether the leg is over, the
    // nitro is refilled or emptied and the autopilot's keys are pressed anew. Boost follows the
    // throttle when nitro is wanted and is 0 otherwise.
    const auto isOver = [&] {
      car.SetNitro(hasNitro ? CarController::FULL_NITRO : 0);
      CarInputs inputs = autopilot.Decide(car);
      inputs.boost = hasNitro ? inputs.throttle : 0;
      Autopilot::PressKeys(inputs);
      return HasFinished() || HasFallen() || LevelManager::Instance->CurrentSavePointIndex() != from;
    };
    ASSERT_TRUE(RunUntil(isOver, 60)) << "stuck after save point " << from;
    ASSERT_FALSE(HasFallen()) << "fell after save point " << from << ", at " << autopilot.Progress() << " m";
  }
};

TEST_P(SkyTrack, TheFirstCarCanEarnAllFiveStars) {
  Start(0);
  Drive();
  ASSERT_TRUE(HasFinished());
  // Three stars from the main mission and two from the sub missions make the five.
  EXPECT_EQ(RampGameManager::Current()->StarMainMission(), 3);
  EXPECT_EQ(RampGameManager::Current()->StarSubMission(), 2);
}

TEST_P(SkyTrack, AFallIsCaughtAndEverySavePointHasTheRunUpThatFollowsIt) {
  Start(0);
  // HasFailure is needed in the loop because a failed ASSERT leaves only DriveOneLeg. Without it
  // the test would drive on after a leg that had already failed.
  for (DriveOneLeg(false); !HasFinished() && !HasFailure(); DriveOneLeg(false)) {
    Autopilot::PressKeys({});
    CarController& car = *PlayerVehicle::Active();
    // Off whichever side has no lower stretch of the track under it, and from the road's height: a car can reach a
    // save point in the air.
    const Vec3 savePoint = LevelManager::Instance->GetCurrentSavePointPosition();
    const Quat along = LevelManager::Instance->GetCurrentSavePointRotation();
    // The offsets are in the save point's own frame: 45 to the side, half a unit up and 10 ahead.
    // If the ray finds something within 1000 below that place, the car is put 45 to the other side
    // instead.
    Vec3 beside = savePoint + along * Vec3(45, 0.5f, 10);
    if (Physics::Raycast(beside, -UP, 1000)) beside = savePoint + along * Vec3(-45, 0.5f, 10);
    car.Body().Teleport({beside, car.GetTransform().Rotation()});
    // Each save point costs one fall, so one respawn is added beforehand and a long track cannot
    // use up the supply. The next leg then starts from the respawn, which tests the run-up.
    GameManager::Instance->AddAmountRespawn();
    ASSERT_TRUE(RunUntil(HasFallen, CAUGHT_WITHIN)) << LevelManager::Instance->CurrentSavePointIndex();
    ASSERT_TRUE(RunUntil([] { return !HasFallen(); }));
  }
}

TEST_P(SkyTrack, TheFastestCarOnEndlessNitroOvershootsNothing) {
  Start(FASTEST_CAR);
  while (!HasFinished() && !HasFailure()) DriveOneLeg(true);
  // Save points count from 0, so on a track with four of them the run has to end at index 3.
  EXPECT_EQ(LevelManager::Instance->CurrentSavePointIndex(), std::ssize(LevelManager::Instance->SavePoints()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Season, SkyTrack, testing::Range(0, SEASON_LEVELS));

using SingleLevel = GameTest;

TEST_F(SingleLevel, CanBeWon) {
  ReachMenu();
  LevelFlow::LoadLevel(Constant::SCENE_GAMEPLAY, "LV_0");
  Until("LV_0");
  ChooseCharacter(*this);
  GetIntoCar(*this);
  Drive();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);
}

}  // namespace
}  // namespace sky

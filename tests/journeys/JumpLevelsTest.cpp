/*
 * Drives the jump levels with an autopilot that presses the keys, and checks the grades, the way
 * on to the next level and the revive offered when time runs out. JumpAt() expects a level that is
 * already running and returns once the game has left Play, so the checks after it see the outcome.
 * Dawdle() starts its own level and ends at the revive offer. Levels count from 0.
 */
#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/modes/JumpGameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/core/Scenes.h"
#include "platform/vehicle/Waypoint.h"
#include "playtest/driver/LevelPlay.h"
#include "shell/DataManager.h"
#include "support/AdSupport.h"
#include "support/GameTest.h"

namespace sky {
namespace {

constexpr int JUMP_LEVELS = 6;
constexpr int FASTEST_CAR = 7;
constexpr float FLAT_OUT = 1000;  // km/h

class JumpRun : public GameTest {
 protected:
  JumpRun() {
    ReachMenu();
    DataManager::GameConfig().adInterOnComplete = false;
  }

  static JumpGameManager& Game() { return *Ref<JumpGameManager>(JumpGameManager::Current()); }

  enum class Nitro { Unused, AsAdvised, Endless };

  /// Follows the route, braking on the last stretch so as to leave the lip at no more than `lipSpeed` km/h.
  void JumpAt(float lipSpeed, Nitro nitro = Nitro::AsAdvised, float steerInAir = 0) {
    constexpr float BRAKING_RUN = 260;
    const auto& waypoints = *Scenes::FindFirst<WaypointsContainer>();
    const Vec3 lip = Scenes::FindObject("Lip")->GetTransform().Position();
    CarController& car = *PlayerVehicle::Active();
    Autopilot autopilot(waypoints);
    // Decides the keys and then tests for the end each time it is called. The overrides stand in
    // order of weight: steering in the air, then nitro, then braking, which replaces all but the
    // steering.
    const auto hasLanded = [&] {
      CarInputs inputs = autopilot.Decide(car);
      if (Game().isJumping) inputs.steer = steerInAir;
      if (nitro == Nitro::Unused) inputs.boost = 0;
      if (nitro == Nitro::Endless) {
        // Refills the tank each time, so the boost lasts as long as the autopilot holds the
        // throttle.
        car.SetNitro(CarController::FULL_NITRO);
        inputs.boost = inputs.throttle;
      }
      // With a limit of 110, a car doing 140 within the last 260 metres brakes, and one doing 105
      // drives on, so the speed settles near the limit. FLAT_OUT is beyond what a car reaches, so
      // it never brakes.
      if (car.Speed() > lipSpeed && glm::distance(car.GetTransform().Position(), lip) < BRAKING_RUN) {
        inputs = {.brake = 1, .steer = inputs.steer};
      }
      Autopilot::PressKeys(inputs);
      return GameStateManager::CurrentState() != GameState::Play;
    };
    ASSERT_TRUE(RunUntil(hasLanded, 120));
    // Lets go of the keys, which would otherwise stay down into whatever the test does next.
    Autopilot::PressKeys({});
  }

  /// Stands still just past the start gate until the count-down has run out.
  void Dawdle() {
    StartLevel(*this, LevelId::Jump(0));
    SetKey(Key::Up, true);
    ASSERT_TRUE(RunUntil([] { return Game().isStart; }));
    // The count-down begins only once the car has passed the gate, so the key is held until then
    // and released at once.
    SetKey(Key::Up, false);
    EXPECT_NEAR(Game().counterTime, 150, 0.1f);
    // Cuts the 150 seconds down so that the test need not wait for them.
    Game().SetTime(0.2f);
    Until(GameState::ReviceContinue, 1);
  }
};

class JumpLevel : public JumpRun, public testing::WithParamInterface<int> {};

TEST_P(JumpLevel, TheFirstCarCanEarnEachGradeAndNeedsNitroForTheBest) {
  const struct {
    float lipSpeed;
    Nitro nitro;
    FinishType grade;
  } runs[] = {{110, Nitro::Unused, FinishType::NotBad},
              {FLAT_OUT, Nitro::Unused, FinishType::Great},
              {FLAT_OUT, Nitro::AsAdvised, FinishType::Excellent}};
  // The runs go from the worst grade to the best within one launch; each must earn exactly its
  // grade, with nitro used only in the last.
  for (const auto& [lipSpeed, nitro, grade] : runs) {
    StartLevel(*this, LevelId::Jump(GetParam()));
    JumpAt(lipSpeed, nitro);
    EXPECT_EQ(Game().GetFinishType(), grade) << Game().Distance() << " m from " << lipSpeed << " km/h";
  }
  // Finishing level 2 opens level 3, but finishing the last one, 5, leaves the highest at 5.
  EXPECT_EQ(UserDataManager::Instance()->GetHighestJumpModeLevel(), std::min(GetParam() + 1, JUMP_LEVELS - 1));
}

TEST_P(JumpLevel, TheLongestJumpComesToRestOnTheFieldOrBesideIt) {
  GiveCar(FASTEST_CAR);
  // Flies once straight and once with full steering in the air, which carries the car to the side
  // of the field. Both must reach the results screen.
  for (const float steer : {0.0f, 1.0f}) {
    StartLevel(*this, LevelId::Jump(GetParam()));
    JumpAt(FLAT_OUT, Nitro::Endless, steer);
    Tap("UILevelCompleteJumpMode/btnHome", 30);
    Until(GameState::Main);
  }
}

TEST_P(JumpLevel, FallingOffBeforeTheLipFails) {
  StartLevel(*this, LevelId::Jump(GetParam()));
  Drive(6);
  CarController& car = *PlayerVehicle::Active();
  // Moves the car 45 to its own side, off the run-up, before it has reached the lip.
  car.Teleport({car.GetTransform().TransformPoint({-45, 0, 0})});
  Until(GameState::WaitGameOver, 20);
  EXPECT_EQ(Game().GetFinishType(), FinishType::Fail);
}

INSTANTIATE_TEST_SUITE_P(CarJump, JumpLevel, testing::Range(0, JUMP_LEVELS));

TEST_F(JumpRun, ACarThatCreepsOverTheLipCannotBackOutOfItsJump) {
  StartLevel(*this, LevelId::Jump(0));
  const Vec3 lip = Scenes::FindObject("Lip")->GetTransform().Position();
  CarController& car = *PlayerVehicle::Active();
  Autopilot autopilot(*Scenes::FindFirst<WaypointsContainer>());
  const auto hasLeft = [&] {
    // The allowed speed shrinks with the distance: 23 at 20 metres and 5 at 2 metres. Over the
    // last 12 metres the car only lifts off the throttle, since braking there could stop it short
    // of the lip.
    const float toGo = glm::distance(car.GetTransform().Position(), lip);
    const bool isTooFast = car.Speed() > 3 + toGo;
    Autopilot::PressKeys({.throttle = isTooFast ? 0.0f : 1.0f,
                          .brake = isTooFast && toGo > 12 ? 1.0f : 0.0f,
                          .steer = autopilot.Decide(car).steer});
    return Game().isJumping || Game().isTriggered;
  };
  ASSERT_TRUE(RunUntil(hasLeft, 120));
  // Full brakes right after the lip must not keep the level from completing.
  Autopilot::PressKeys({.brake = 1});
  Until(GameState::WaitComplete, 10);
}

TEST_F(JumpRun, TheBonusLeadsIntoTheNextLevel) {
  // Goes in through the menu instead of StartLevel(), so that the whole path to the next level is
  // covered.
  for (const char* name : {"btnPlay", "modeCarJump"}) Tap(name);
  ChooseCharacter(*this);
  GetIntoCar(*this);
  JumpAt(FLAT_OUT);
  Tap("UILevelCompleteJumpMode/btnNext", 30);
  Tap("btnMissout", 10);
  Until("JUMP_LV1", 20);
}

TEST_F(JumpRun, ARevivePaidInTimeGivesThirtySeconds) {
  Dawdle();
  Tap("btnRevive");
  WatchAd(*this);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  // Dawdle() had left almost nothing on the clock, so what is there now comes from the revive.
  EXPECT_NEAR(Game().counterTime, Constant::REVIVE_TIME_BONUS, 1);
  JumpAt(FLAT_OUT);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);
}

TEST_F(JumpRun, SkippingTheReviveIsAGameOverThatOnlyATimeOutCounts) {
  Dawdle();
  Tap("uiReviveJump/btnSkip");
  Tap("UILevelOverJumpMode/btnHome");
  // A revive that the player turns down is not counted as a failure. The count is still 0 here, so
  // the 1 at the end comes from the second round alone.
  EXPECT_EQ(GlobalValues::CountFail(), 0);
  Until(GameState::Main);

  Dawdle();
  // Nobody answers the offer this time; it lasts TIME_REVIVE seconds and then ends the game by
  // itself.
  Until("UILevelOverJumpMode", Constant::TIME_REVIVE + 1);
  RunFor(1);
  EXPECT_FALSE(IsShown("uiReviveJump"));
  EXPECT_EQ(GlobalValues::CountFail(), 1);
}

}  // namespace
}  // namespace sky

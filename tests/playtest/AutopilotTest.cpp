/*
 * Lets the autopilot drive cars along built routes at its different skills and checks arrival,
 * contacts, the timing of inputs and repeatability. The fixture's Drive() is the common loop: each
 * frame it calls the test's probe, then stores what Decide() returns in the shared
 * PlayerVehicle::Inputs(), until the route's end or the time limit. A probe therefore sees the
 * inputs decided a frame earlier. The tests that loop over skills destroy the car at the end of
 * each round so that the next one starts alone.
 */
#include "playtest/driver/Autopilot.h"

#include "framework/GameStateManager.h"
#include "gameplay/modes/GameManager.h"
#include "platform/vehicle/ChaseCamera.h"
#include "playtest/driver/LevelPlay.h"
#include "support/DrivingTest.h"
#include "support/GameTest.h"

namespace sky {
namespace {

class AutopilotTest : public DrivingTest {
 protected:
  /// A banked curve each way, a loop, a 200 m drop and a jump.
  static Ribbon ProvingTrack() {
    Ribbon track({0, 400, -10});
    // The turns of 10 + 100 + 10 and -15 - 90 - 15 cancel out, so the track leaves the second
    // curve with its first heading. The fourth value tilts the road on the way in and back on the
    // way out.
    track.Add({200}).Add({50, 0, 10, 25}).Add({200, 0, 100}).Add({50, 0, 10, -25});
    track.Add({50, 0, -15, -20}).Add({120, 0, -90}).Add({50, 0, -15, 20}).Add({150});
    track.Add({.length = 190, .pitch = 360, .shift = 20}).Add({100});
    // The road bends down by 40 degrees, then up by 65, which leaves the ramp climbing at 25
    // before the gap.
    track.Add({100, -40}).Add({215}).Add({110, 65}).Add({20});
    track.Gap({0, -40, 300}).Add({900});
    return track;
  }

  // The route starts at z -10, so the corner is at z 390 and a car spawned at the origin already
  // has 10 behind it.
  static constexpr float CORNER = 400;  // metres along the route
  /// A narrow straight into a right angle.
  static const WaypointsContainer& StraightIntoACorner() {
    // A right angle within 24 m has a radius of about 15 m, so a car has to brake for it.
    return Ribbon({0, 0, -10}, 6).Add({CORNER}).Add({24, 0, 90}).Add({100}).Build();
  }
  /// Car-sized, along the straight, in one lane and then another.
  static void AddBoxes() {
    for (const Vec3& place : {Vec3(0, 1, 120), Vec3(-2.5f, 1, 220), Vec3(2, 1, 300)}) {
      // A kinematic body is not pushed away by a hit.
      AddBox(place, {2, 2, 5}).GetObject().Add<Rigidbody>().SetKinematic(true);
    }
  }

  /// Answers whether it arrived in time.
  bool Drive(Autopilot& autopilot, CarController& car, float limitSeconds, const Action& eachFrame = {}) {
    const auto step = [&] {
      CallIfSet(eachFrame);
      PlayerVehicle::Inputs() = autopilot.Decide(car);
      return autopilot.HasArrived();
    };
    return RunUntil(step, limitSeconds);
  }
};

TEST_F(AutopilotTest, EveryCarTakesTheProvingTrackUnharmedWithTheCameraBehindIt) {
  const WaypointsContainer& route = ProvingTrack().Build();
  const Transform& camera = Spawn<ChaseCamera>().GetTransform();
  for (const auto skill : {Autopilot::Skill::Expert, Autopilot::Skill::Handicapped}) {
    for (int carId = 0; carId < 8; ++carId) {
      SCOPED_TRACE(testing::Message() << "car " << carId << " skill " << static_cast<int>(skill));
      CarController& car = SpawnCar(carId, {{0, 400, 0}});
      Autopilot autopilot(route, skill);
      // Gives the camera, which all runs share, time to move to the new car before it is measured.
      RunFrames();

      Vec3 lastOnRoad = car.GetTransform().Position();
      float longestJump = 0, topSpeed = 0, lowestUp = 1, worstAim = 1, nearestCamera = 100;
      EXPECT_TRUE(Drive(autopilot, car, 90, [&] {
        const Vec3 position = car.GetTransform().Position();
        worstAim = std::min(worstAim, glm::dot(camera.Forward(), Normalized(position - camera.Position())));
        nearestCamera = std::min(nearestCamera, glm::distance(position, camera.Position()));
        // In the air nothing is stored, so lastOnRoad stays at the take-off point and the first
        // frame back on the road measures the whole jump.
        if (!car.IsGrounded()) return;
        longestJump = std::max(longestJump, glm::distance(std::exchange(lastOnRoad, position), position));
        topSpeed = std::max(topSpeed, car.Speed());
        lowestUp = std::min(lowestUp, car.GetTransform().Up().y);
      }));
      EXPECT_GT(topSpeed, 250);
      EXPECT_GT(longestJump, 400);
      // An up below -0.95 while grounded means that the car drove upside down through the loop.
      EXPECT_LT(lowestUp, -0.95f);
      EXPECT_TRUE(car.IsGrounded() && car.Damage().repaired);
      // 0.95 is the cosine of about 18 degrees, the furthest the car may stray from the centre of
      // view.
      EXPECT_GT(worstAim, 0.95f);
      EXPECT_GT(nearestCamera, 4);
      Destroy(car.GetObject());
    }
  }
}

TEST_F(AutopilotTest, TheSameInputsGiveTheSameRun) {
  const auto run = [this] {
    Relaunch();
    Autopilot autopilot(ProvingTrack().Build());
    // A loose box just ahead puts a collision into the run, which must repeat exactly too.
    AddBox({1, 400.5f, 6}, Vec3(1)).GetObject().Add<Rigidbody>(50.0f);
    CarController& car = SpawnCar(0, {{0, 400, 0}});
    std::vector<Vec3> path;
    Drive(autopilot, car, 30, [&] { path.push_back(car.GetTransform().Position()); });
    return path;
  };
  EXPECT_TRUE(run() == run());
}

TEST_F(AutopilotTest, SlowsForCornersAndSteersRoundTraffic) {
  const WaypointsContainer& route = StraightIntoACorner();
  AddBoxes();
  for (const auto skill : {Autopilot::Skill::Expert, Autopilot::Skill::Handicapped}) {
    CarController& car = SpawnCar();
    Autopilot autopilot(route, skill);
    int touches = 0;
    EXPECT_TRUE(Drive(autopilot, car, 30, [&] { touches += !car.Body().Contacts().empty(); }));
    EXPECT_EQ(touches, 0) << static_cast<int>(skill);
    Destroy(car.GetObject());
  }
}

TEST_F(AutopilotTest, TheNoviceBrakesForACornerOnlyOnceItSeesIt) {
  constexpr float SIGHT = 1.5f;  // seconds
  const WaypointsContainer& route = StraightIntoACorner();
  for (const auto skill : {Autopilot::Skill::Expert, Autopilot::Skill::Novice}) {
    PlayerVehicle::Inputs() = {};  // not what the last car was left with
    CarController& car = SpawnCar();
    Autopilot autopilot(route, skill);
    std::optional<float> distance, speed;  // to the corner and of the car, at the first touch of the brake
    EXPECT_TRUE(Drive(autopilot, car, 40, [&] {
      if (distance || PlayerVehicle::Inputs().brake == 0) return;
      distance = CORNER - autopilot.Progress();
      speed = car.Speed() / KMH_PER_MPS;
    }));
    ASSERT_TRUE(distance) << static_cast<int>(skill);
    EXPECT_GT(*distance, 0);
    if (skill == Autopilot::Skill::Novice) {
      // At 180 km/h, or 50 m/s, the limit is 75 m: the novice first brakes nearer than that, the
      // expert further away.
      EXPECT_LT(*distance, *speed * SIGHT);
    } else {
      EXPECT_GT(*distance, *speed * SIGHT);
    }
    Destroy(car.GetObject());
  }
}

TEST_F(AutopilotTest, TheNoviceReactsLateAndHoldsEachKeyAsAHandWould) {
  // SLACK absorbs the rounding from adding up FRAME.
  constexpr float REACTION = 0.35f, HOLD = 0.25f, RELEASE = 0.15f, SLACK = 0.001f;  // seconds
  const auto run = [this](uint64_t seed) {
    Relaunch();
    const WaypointsContainer& route = StraightIntoACorner();
    AddBoxes();
    CarController& car = SpawnCar();
    Autopilot autopilot(route, Autopilot::Skill::Novice, seed);

    struct Key {
      float (*amount)(const CarInputs&);
      bool isDown = false;
      float seconds = 0;  // since it last went down or up
      int presses = 0;
    };
    // Steering is split by sign into a left and a right key, so each entry counts as pressed while
    // its amount is above 0.
    Key keys[] = {{[](const CarInputs& in) { return in.throttle; }},
                  {[](const CarInputs& in) { return in.brake; }},
                  {[](const CarInputs& in) { return -in.steer; }},
                  {[](const CarInputs& in) { return in.steer; }}};
    float elapsed = 0, firstThrottle = -1, shortestHold = 100, shortestRelease = 100;
    std::vector<Vec3> path;
    EXPECT_TRUE(Drive(autopilot, car, 40, [&] {
      const CarInputs& inputs = PlayerVehicle::Inputs();
      if (firstThrottle < 0 && inputs.throttle > 0) firstThrottle = elapsed;
      for (Key& key : keys) {
        key.seconds += FRAME;
        if ((key.amount(inputs) > 0) == key.isDown) continue;
        // The wait before its first press is no release.
        if (key.presses > 0) {
          // isDown still holds the old state here: a key that was down has just been lifted, so
          // its seconds are a hold.
          float& shortest = key.isDown ? shortestHold : shortestRelease;
          shortest = std::min(shortest, key.seconds);
        }
        key.presses += !key.isDown;
        key.isDown = !key.isDown;
        key.seconds = 0;
      }
      elapsed += FRAME;
      path.push_back(car.GetTransform().Position());
    }));
    EXPECT_GE(firstThrottle, REACTION - SLACK);
    EXPECT_LT(firstThrottle, REACTION + 0.1f);
    EXPECT_GE(shortestHold, HOLD - SLACK);
    EXPECT_GE(shortestRelease, RELEASE - SLACK);
    EXPECT_GT(keys[2].presses + keys[3].presses, 2) << "it steered round the boxes";
    return path;
  };
  // Equal seeds must give the same path and these two seeds different ones, so the novice's
  // variation can be repeated.
  const std::vector<Vec3> first = run(1);
  EXPECT_TRUE(run(1) == first);
  EXPECT_FALSE(run(2) == first);
}

TEST_F(AutopilotTest, FindsItsPlaceAfterARespawnAndBacksAwayFromARail) {
  Autopilot autopilot(Ribbon({0, 0, -10}).Add({300}).Build());
  CarController& car = SpawnCar();
  Drive(autopilot, car, 7);
  ASSERT_GT(autopilot.Progress(), 120);

  // z 20 on a route that starts at -10 is 30 along it, far behind the 120 already passed, so
  // progress has to go back.
  car.Teleport({{5.5f, 0, 20}, AngleAxis(100, UP)});
  Drive(autopilot, car, 0.1f);
  EXPECT_NEAR(autopilot.Progress(), 30, 2);
  EXPECT_TRUE(Drive(autopilot, car, 20));
}

using NoviceOnALevel = GameTest;

TEST_F(NoviceOnALevel, WinsTheFirstSeasonLevelWithoutAFall) {
  ReachMenu();
  StartLevel(*this, LevelId::Season(0, 0));
  Drive(DRIVE_LIMIT, Autopilot::Skill::Novice);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);
  EXPECT_FALSE(GameManager::Instance->HasUsedRespawn());
}

}  // namespace
}  // namespace sky

/*
 * Drives the street levels of season 1 and the special city on their real maps. Start loads a
 * level and also reads the map it belongs to, so that tests can compare the car's cell with the
 * route, the canals and the buildings. Some tests drive properly with Drive, others let Rampage
 * steer at random to look for gaps in the walls and places to get stuck. All of them need Start
 * first, because the map and the active car exist only after it.
 */
#include "content/town/StreetRoute.h"
#include "framework/GameStateManager.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/modes/RampGameManager.h"
#include "gameplay/modes/SPCityGameManager.h"
#include "gameplay/vehicles/CarsManager.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/storage/JsonEntry.h"
#include "platform/vehicle/CarDamage.h"
#include "platform/vehicle/Traffic.h"
#include "playtest/driver/LevelPlay.h"
#include "support/GameTest.h"

namespace sky {
namespace {

// ROADWORKS and HARBOUR are level indices within season 1, and both lie below SEASON_LEVELS.
constexpr int SEASON_LEVELS = 6, ROADWORKS = 2, HARBOUR = 4;

class Town : public GameTest {
 protected:
  void Start(LevelId id) {
    ReachMenu();
    StartLevel(*this, id);
    // Filled only here. The tests dereference rows without asking, so they have to call Start
    // before.
    rows = JsonEntry::LoadAsset("towns/" + id.SceneName() + ".json")["map"];
  }

  static CarController& Car() { return *PlayerVehicle::Active(); }
  static bool HasFinished() { return GameStateManager::CurrentState() == GameState::WaitComplete; }
  static bool HasFallen() { return GameManager::Instance->isReSpawn; }
  // Cells are centred on whole multiples of the cell size, hence the rounding: an offset of 1.4
  // cells is in cell 1, one of 1.6 in cell 2. Height is ignored.
  static Int2 CellOfCar(Vec3 townPosition) {
    const Vec3 place = (Car().GetTransform().Position() - townPosition) / TownMap::CELL;
    return glm::round(Vec2(place.x, place.z));
  }

  /// Full nitro and random steering, in a car that is mended as it goes.
  void Rampage(float seconds, const std::function<bool()>& isInBounds) {
    // Steering is drawn anew every half second as -1, 0 or 1. RunUntil waits for the car to be out
    // of bounds, so running into the timeout is the good result. The loop ends early if the game
    // leaves Play, for example at the finish.
    for (; seconds > 0 && GameStateManager::CurrentState() == GameState::Play; seconds -= 0.5f) {
      Car().SetNitro(CarController::FULL_NITRO);
      Car().Damage().Repair();
      Autopilot::PressKeys({.throttle = 1, .steer = static_cast<float>(random.Index(3) - 1), .boost = 1});
      ASSERT_FALSE(RunUntil(std::not_fn(isInBounds), 0.5f));
    }
    Autopilot::PressKeys({});
    RunFrames();
  }

  std::optional<JsonEntry> rows;
  // The fixed seed gives every run the same steering, so a failure can be repeated.
  Random random{3};
};

class StreetLevel : public Town, public testing::WithParamInterface<int> {};

TEST_P(StreetLevel, TheFirstCarCanEarnAllFiveStarsThroughTraffic) {
  Start(LevelId::Season(1, GetParam()));
  Drive();
  ASSERT_TRUE(HasFinished());
  // Makes sure that there was traffic on the road, as the stars would prove little on an empty
  // one.
  EXPECT_THAT(Scenes::FindFirst<Traffic>()->Vehicles(), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(RampGameManager::Current()->StarMainMission(), 3);
  EXPECT_EQ(RampGameManager::Current()->StarSubMission(), 2);
}

TEST_P(StreetLevel, ARecklessDriverNeitherLeavesTheRouteNorGetsTrapped) {
  Start(LevelId::Season(1, GetParam()));
  const StreetRoute route = StreetRoute::Trace(TownMap(*rows, 0), *rows);
  const auto isOnRoute = [&] {
    // Besides the route's own cells, the stretch before z = 0 is allowed, and so is any place
    // while a fall is being handled.
    return route.Contains(CellOfCar(route.townPosition)) || Car().GetTransform().Position().z < 0 || HasFallen();
  };
  // Each round drives properly for 9 seconds and recklessly for 3. A car that random steering has
  // trapped for good would use up the 40 rounds, about 480 seconds, without finishing.
  for (int round = 0; round < 40 && !HasFinished() && !HasFailure(); ++round) {
    GameManager::Instance->AddAmountRespawn();
    Drive(9);
    Rampage(3, isOnRoute);
  }
  EXPECT_TRUE(HasFinished());
}

INSTANTIATE_TEST_SUITE_P(Season, StreetLevel, testing::Range(0, SEASON_LEVELS));

TEST_F(Town, HittingTrafficCostsAPenaltyPoint) {
  Start(LevelId::Season(1, ROADWORKS));
  Drive(4);
  Autopilot::PressKeys({});
  const MissionProgressController& points = *RampGameManager::Current()->mainMissionProgressController;
  const float before = points.GetCurrentProgress();
  const Ref<TrafficVehicle> target = Scenes::FindFirst<Traffic>()->Vehicles().at(0);
  const Transform& ahead = target->GetTransform();
  // Places the car 7 behind the first vehicle, facing the same way, and sends it forward at 30 so
  // that the hit comes within the second allowed.
  Car().Teleport({ahead.TransformPoint({0, 0, -7}), ahead.Rotation()});
  Car().Body().SetVelocity(ahead.Forward() * 30.0f);
  ASSERT_TRUE(RunUntil([&] { return target->IsWrecked(); }, 1));
  EXPECT_EQ(points.GetCurrentProgress(), before + 1);
}

TEST_F(Town, EachCanalCatchesACarAndCanBeJumpedFromItsSavePointWithoutNitro) {
  Start(LevelId::Season(1, HARBOUR));
  const TownMap map(*rows, 0);
  const StreetRoute route = StreetRoute::Trace(map, *rows);
  int canals = 0;
  for (const StreetRoute::Step& step : route.steps) {
    if (map.At(step.cell) != Ground::Gap) continue;
    ++canals;
    GameManager::Instance->AddAmountRespawn();
    const auto driveOver = [&] {
      // Drives in slices of a tenth of a second until the car is in the cell just beyond the
      // canal, for 400 slices or 40 seconds at most. Nitro is emptied before each slice, so none
      // can build up for the jump.
      for (int i = 0; i < 400 && CellOfCar(route.townPosition) != step.cell + SIDES[step.heading]; ++i) {
        Car().SetNitro(0);
        Drive(0.1f);
        ASSERT_FALSE(HasFallen()) << "canal " << canals;
      }
      ASSERT_EQ(CellOfCar(route.townPosition), step.cell + SIDES[step.heading]);
    };
    // The first crossing brings the car past the save point before the canal. It is then dropped
    // into the canal, has to be caught, and must make the same jump again from where it was put
    // back.
    driveOver();
    Car().Body().Teleport({route.Middle(step.cell), {}});
    ASSERT_TRUE(RunUntil(HasFallen, 2));
    ASSERT_TRUE(RunUntil(std::not_fn(HasFallen)));
    driveOver();
  }
  // Guards against a loop that passes because it found no canals to test.
  EXPECT_EQ(canals, 6);
}

TEST_F(Town, TheSpecialCityHasAJumpAheadOfEverySlotAndWallsThatHold) {
  Start(LevelId::SpecialCity());
  const TownMap map(*rows, 0);
  // Rampage stops as soon as the session is over, so the clock is halted to let every slot have
  // its full 40 seconds.
  SPCityGameManager::Current()->isCountDown = false;
  // A chest would open its popup.
  while (GameObject* chest = Scenes::FindObject("CoinChest")) chest->SetActive(false);

  for (const Ref<Transform>& slot : CarsManager::instance->carSlots) {
    Car().Teleport(slot->GetPose());
    Autopilot::PressKeys({.throttle = 1});
    // A height above 4 within 8 seconds of plain throttle shows that a jump lies straight ahead of
    // the slot.
    EXPECT_TRUE(RunUntil([] { return Car().GetTransform().Position().y > 4; }, 8));
    Rampage(40, [&] { return map.IsLand(CellOfCar({})) && !map.IsBuilt(CellOfCar({})); });
  }
  Car().Teleport({TownMap::Middle({-2, 5}) + UP * 3.0f, {}});
  EXPECT_TRUE(RunUntil(HasFallen, 3));
}

}  // namespace
}  // namespace sky

/*
 * Drives a car against a wall twice and then lets it fall, and checks that Mishaps, created after
 * arrival, counts each touch and the fall once.
 */
#include "playtest/driver/Mishaps.h"

#include "platform/physics/Collider.h"
#include "platform/vehicle/CarController.h"
#include "support/LevelTest.h"

namespace sky {
namespace {

using MishapsTest = LevelTest;

TEST_F(MishapsTest, CountsEachTouchOfAWallOnceAndEachFall) {
  Arrive([](GameObject& world) { world.CreateChild("wall", {0, 1, 25}).Add<BoxCollider>(Vec3(ROAD_WIDTH, 2, 1)); });
  const Mishaps mishaps;
  for (int touch = 1; touch <= 2; ++touch) {
    SetKey(Key::Up, true);
    ASSERT_TRUE(RunUntil([&] { return mishaps.Walls() == touch; }, 10));
    RunFor(1);  // pushing against it
    SetKey(Key::Up, false);
    // Backing off ends the contact, so the next run at the wall is a new touch.
    SetKey(Key::Down, true);
    RunFor(1.5f);
    SetKey(Key::Down, false);
    EXPECT_EQ(mishaps.Walls(), touch);
  }
  EXPECT_EQ(mishaps.Falls(), 0);

  FallOff();
  EXPECT_EQ(mishaps.Falls(), 1);
}

}  // namespace
}  // namespace sky

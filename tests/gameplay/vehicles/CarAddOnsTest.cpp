/*
 * Measures what nitro adds to a car that is already at top speed: over 22 after one second, and
 * between 27 and 31 after two.
 */
#include "platform/physics/Physics.h"
#include "platform/vehicle/CarController.h"
#include "support/LevelTest.h"

namespace sky {
namespace {

using CarAddOns = LevelTest;

TEST_F(CarAddOns, ABoostAtTopSpeedGivesMostOfItsExtraSpeedWithinASecondOrTwo) {
  Arrive();
  CarController& car = Car();
  // Starting at full speed keeps ordinary acceleration out of the gain. The body takes metres per
  // second, hence the division.
  car.Body().SetVelocity(car.GetTransform().Forward() * (car.handling.maxSpeed / KMH_PER_MPS));
  SetKey(Key::Up, true);
  RunFor(0.3f);
  const float topSpeed = car.Speed();
  car.SetNitro(CarController::FULL_NITRO);
  SetKey(Key::Shift, true);
  RunFor(1);
  EXPECT_GT(car.Speed(), topSpeed + 22);
  RunFor(1);
  EXPECT_GT(car.Speed(), topSpeed + 27);
  EXPECT_LT(car.Speed(), topSpeed + 31);
}

}  // namespace
}  // namespace sky

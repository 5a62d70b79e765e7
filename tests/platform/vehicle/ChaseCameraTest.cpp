/*
 * Places a chase camera behind a spawned car and reads its position, field of view and heading
 * near a wall, at speed, after a teleport and while circling.
 */
#include "platform/vehicle/ChaseCamera.h"

#include "support/DrivingTest.h"

namespace sky {
namespace {

using ChaseCameraTest = DrivingTest;

TEST_F(ChaseCameraTest, StaysOutOfWallsWidensWithSpeedAndCutsToATeleportedCar) {
  AddGround();
  AddBox({0, 5, -5}, {20, 10, 2});
  CarController& car = SpawnCar();
  auto& camera = Spawn<ChaseCamera>();
  RunFrames();
  // The wall's near face is at -5 + 1 = -4, so the camera must keep at least 0.3 away from it.
  EXPECT_GT(camera.GetTransform().Position().z, -3.7f);

  const float narrow = camera.FieldOfView();
  Hold({.throttle = 1}, 8);
  EXPECT_GT(camera.FieldOfView(), narrow + 5);

  car.Teleport({{100, 0, 0}, AngleAxis(90, UP)});
  RunFrames();
  // Seven behind a car that faces +X at 100 is 93, and a few frames must be enough to get there.
  EXPECT_NEAR(camera.GetTransform().Position().x, 93, 1);
  EXPECT_GT(camera.GetTransform().Forward().x, 0.95f);
}

TEST_F(ChaseCameraTest, CirclesTheCarUntilItIsReset) {
  AddGround();
  SpawnCar();
  auto& camera = Spawn<ChaseCamera>();
  RunFrames();
  camera.SetMode(ChaseCamera::Mode::Cinematic);
  // With the scale at 0, the circling has to run on unscaled time.
  Time::SetScale(0);
  RunFor(6);
  EXPECT_GT(std::abs(camera.GetTransform().Position().x), 7);

  camera.ResetCamera();
  RunFrames();
  EXPECT_NEAR(camera.GetTransform().Position().x, 0, 0.1f);
}

}  // namespace
}  // namespace sky

/*
 * Drives cars through the running physics and checks how they move. A test lays out ground, walls
 * or a rail, spawns a car, sets the player's inputs and lets time pass before it measures. Inputs
 * stay set after Hold returns, so a RunFor that follows goes on with the same keys. The car
 * reports its speed in km/h, while the velocity of its body is in metres per second. Tests that
 * try several cases destroy each car before they spawn the next.
 */
#include "support/DrivingTest.h"

namespace sky {
namespace {

using CarControllerTest = DrivingTest;

// Counts the beginnings of contacts, whether its object has a trigger or a solid collider, so it
// serves for both the gate and the ground.
struct ContactCounter : Component {
  void OnTriggerEnter(Collider& /*other*/) override { ++count; }
  void OnCollisionEnter(const Collision& /*collision*/) override { ++count; }

  int count = 0;
};

TEST_F(CarControllerTest, TheFirstCarAcceleratesBrakesAndThenReverses) {
  AddGround();
  // Starts far back, because 24 s at up to 220 km/h can cover almost 1500 m.
  CarController& car = SpawnCar(0, {{0, 0, -1500}});
  Hold({.throttle = 1}, 4);
  EXPECT_NEAR(car.Speed(), 100, 6);
  RunFor(20);
  EXPECT_NEAR(car.Speed(), 220, 3);
  EXPECT_NEAR(car.GetTransform().Position().x, 0, 1);

  Hold({.brake = 1}, 3);
  EXPECT_NEAR(car.ForwardSpeed(), 15, 12);
  // The brake is still held: the same input that stopped the car now drives it backwards.
  RunFor(4);
  EXPECT_LT(car.ForwardSpeed(), -30);
}

TEST_F(CarControllerTest, NeitherALightBrakeNorLostControlTurnsIntoReversing) {
  AddGround();
  CarController& car = SpawnCar();
  Hold({.throttle = 1}, 1);
  Hold({.brake = 0.1f}, 6);
  EXPECT_EQ(car.Speed(), 0);

  Hold({.throttle = 1}, 3);
  // The throttle is still held here, so the car must come to rest against the player's input.
  car.SetCanControl(false);
  RunFor(3);
  EXPECT_EQ(car.Speed(), 0);
  EXPECT_TRUE(car.Body().IsSleeping());
  // A body at rest goes to sleep, and the car must still count as standing on the ground then.
  EXPECT_TRUE(car.IsGrounded());
}

TEST_F(CarControllerTest, NeedsARunningEngineAndNitroInTheTank) {
  AddGround();
  CarController& car = SpawnCar();
  car.SetEngineRunning(false);
  car.SetNitro(25);
  car.StartEngine();
  // Half a second is too short for the engine to be running, so boost neither moves the car nor
  // uses nitro yet.
  Hold({.boost = 1}, 0.5f);
  EXPECT_LT(car.Speed(), 1);
  EXPECT_EQ(car.Nitro(), 25);

  RunFor(1);
  EXPECT_GT(car.Speed(), 10);
  EXPECT_EQ(car.inputs.boost, 1);
  RunFor(1.5f);
  EXPECT_EQ(car.Nitro(), 0);
  // The player still holds boost; the car clears its own input once the tank is empty.
  EXPECT_EQ(car.inputs.boost, 0);
}

TEST_F(CarControllerTest, DriftsOnTheHandbrakeOnlyAndRecovers) {
  AddGround();
  CarController& car = SpawnCar();
  Hold({.throttle = 1}, 3);
  Hold({.throttle = 1, .steer = 1}, 1);
  // Full steering alone must not start a drift, so the one below comes from the handbrake.
  EXPECT_FALSE(car.IsDrifting());

  Hold({.throttle = 1, .steer = 1, .handbrake = 1}, 4);
  EXPECT_NEAR(car.DriftAngle(), -0.55f, 0.1f);
  EXPECT_GT(car.Speed(), 70);
  Hold({.throttle = 1}, 1);
  EXPECT_NEAR(car.DriftAngle(), 0, 0.02f);
}

// The direction of travel and not of the nose, which differ while the car slides: 0 along +Z and
// 90 along +X. The result jumps at 180 degrees, so differences hold just for paths that stay clear
// of it, as here.
float PathHeading(const CarController& car) {
  const Vec3 velocity = car.Body().Velocity();
  return glm::degrees(std::atan2(velocity.x, velocity.z));
}

TEST_F(CarControllerTest, AKeyTurnsTheCarAtEverySpeedAndATapAboutAsFarAtAny) {
  AddGround();
  // Degrees a second of the path with the key held for a second, and degrees that a tap of 0.2 s turns it in all.
  struct {
    float speed, heldRate, minTap, maxTap;
  } cases[] = {{50, 38, 5, 10}, {100, 27, 4.5f, 9}, {200, 17, 3.5f, 7}, {250, 14.5f, 3.2f, 7}};
  for (auto [speed, heldRate, minTap, maxTap] : cases) {
    for (const float hold : {1.0f, 0.2f}) {
      CarController& car = SpawnCar(0, {{0, 0, -1500}});
      Hold({.throttle = 1}, 0.5f);
      // Gives the car its speed at once, after it has had time to settle on the ground. The short
      // hold that follows lets it roll before its heading is taken.
      car.Body().SetVelocity(FORWARD * (speed / KMH_PER_MPS));
      Hold({.throttle = 1}, 0.2f);
      const float start = PathHeading(car);
      Hold({.throttle = 1, .steer = 1}, hold);
      if (hold == 1) {
        EXPECT_GT(PathHeading(car) - start, heldRate) << speed;
      } else {
        // Waits after the key is released, so that turning which goes on after the tap counts too.
        Hold({.throttle = 1}, 1);
        EXPECT_GT(PathHeading(car) - start, minTap) << speed;
        EXPECT_LT(PathHeading(car) - start, maxTap) << speed;
      }
      Destroy(car.GetObject());
      RunFor(0.05f);
    }
  }
}

TEST_F(CarControllerTest, SlidesAlongARailForSomeOfItsSpeedAndStaysBesideIt) {
  Ribbon().Add({600}).Build();
  // The rail is 7 m to the right.
  for (const float angle : {5.0f, 30.0f, 60.0f}) {
    for (const float steer : {0.0f, 0.3f}) {
      CarController& car = SpawnCar(0, {{0, 0, 10}, AngleAxis(angle, UP)});
      car.Body().SetVelocity(car.GetTransform().Forward() * 42.0f);
      PlayerVehicle::Inputs() = {.throttle = 1, .steer = steer};
      float speedBefore = 0;
      // Besides looking for a wall, it notes the speed at each check without one. When it returns
      // true, `speedBefore` is thus the last speed before the hit.
      const auto isOnRail = [&] {
        const auto& contacts = car.Body().Contacts();
        if (std::ranges::any_of(contacts, [&](const Collision& contact) { return car.IsWall(contact); })) return true;
        speedBefore = car.Speed();
        return false;
      };
      // At 5 degrees the car nears the rail at 42 * sin(5°) = 3.7 m/s, so the 7 m take just under
      // two seconds.
      ASSERT_TRUE(RunUntil(isOnRail, 2)) << angle;
      RunFor(0.1f);
      EXPECT_LT(car.Speed(), speedBefore * 0.96f) << angle << " " << steer;
      // A steep hit may cost more: the part of the speed along the rail is cos(60°) = 0.5 of it at
      // 60 degrees, but 0.87 at 30.
      EXPECT_GT(car.Speed(), speedBefore * (angle < 45 ? 0.8f : 0.4f)) << angle << " " << steer;

      RunFor(2);
      const Transform& transform = car.GetTransform();
      // Not thrown back into the road: the car stays near the rail, and its path runs along it.
      EXPECT_GT(transform.Position().x, 5.5f) << angle << " " << steer;
      EXPECT_NEAR(PathHeading(car), 0, 1) << angle << " " << steer;
      EXPECT_GT(car.Speed(), angle < 45 ? 140 : 90) << angle << " " << steer;
      EXPECT_GT(transform.Up().y, 0.98f) << angle << " " << steer;
      Destroy(car.GetObject());
      RunFor(0.05f);
    }
  }
}

TEST_F(CarControllerTest, AKeyHeldInTheAirMovesTheLandingAFewMetres) {
  AddGround();
  // The run without steering shows that the shift comes from the key and not from the flight
  // itself.
  for (const float steer : {0.0f, -1.0f}) {
    CarController& car = SpawnCar(0, {{0, 40, 0}});
    car.Body().SetVelocity(FORWARD * 50.0f);
    PlayerVehicle::Inputs() = {.throttle = 1, .steer = steer};
    ASSERT_TRUE(RunUntil([&] { return car.IsGrounded(); }, 5));
    const float shift = car.GetTransform().Position().x;
    if (steer == 0) {
      EXPECT_NEAR(shift, 0, 0.2f);
    } else {
      EXPECT_LT(shift, -5);
      EXPECT_GT(shift, -30);
    }
    Destroy(car.GetObject());
    RunFor(0.05f);
  }
}

TEST_F(CarControllerTest, RightsItselfFromItsRoofItsSideAndItsNose) {
  AddGround();
  for (const Vec3& angles : {Vec3(0, 0, 180), Vec3(0, 0, 90), Vec3(90, 0, 0)}) {
    CarController& car = SpawnCar(5, {{0, 2.6f, 0}, FromEuler(angles)});
    // Throws the car down, so that it has to right itself after a hit and not from a gentle start.
    car.Body().SetVelocity({0, -8, 0});
    RunFor(4);
    EXPECT_TRUE(car.IsGrounded() && car.GetTransform().Up().y > 0.99f) << angles.x << " " << angles.z;
    Destroy(car.GetObject());
  }
}

TEST_F(CarControllerTest, DoesNotStayOnItsNoseWithItsWheelsOnAWall) {
  AddGround();
  // The front of the wall is at z = -5 + 5 = 0. Pitched nose down, the car has its underside and
  // wheels towards it.
  AddBox({0, 10, -5}, {100, 20, 10});
  CarController& car = SpawnCar(0, {{0, 2.1f, 0}, FromEuler({90, 0, 0})});
  Hold({.throttle = 1}, 4);
  EXPECT_GT(car.GetTransform().Up().y, 0.99f);
}

TEST_F(CarControllerTest, LandsOnItsWheelsWithNoBounceOrDamageAndTheGroundHearsOfIt) {
  auto& ground = AddGround().GetObject().Add<ContactCounter>();
  CarController& car = SpawnCar(0, {{0, 60, 0}, FromEuler({40, 30, 70})});
  car.Body().SetVelocity({0, 0, 60});
  ASSERT_TRUE(RunUntil([&] { return car.IsGrounded(); }));
  // False is the wanted result: in a whole second the car never left the ground again.
  EXPECT_FALSE(RunUntil([&] { return !car.IsGrounded(); }, 1));
  // The car flies forward at 60 m/s, which is 216 km/h, so the landing may take about 11 of them.
  EXPECT_GT(car.ForwardSpeed(), 205);
  EXPECT_TRUE(car.Damage().repaired);
  // The ground hears of one contact for the whole car, not one for each wheel or each touch.
  EXPECT_EQ(ground.count, 1);
}

TEST_F(CarControllerTest, PassesThroughNoRoadWallOrTriggerAtAHundredMetresASecond) {
  // Each is a sheet with no thickness across the path, met at several points within a step.
  for (const Vec3& direction : {FORWARD, RIGHT, -UP, UP}) {
    // The up direction must not be parallel to the view, so the vertical cases use FORWARD
    // instead.
    const Quat facing = LookRotation(direction, direction.y == 0 ? UP : FORWARD);
    GameObject& sheet = GameObject::Create("Sheet");
    sheet.GetTransform().SetPose({direction * 10.0f, facing});
    sheet.Add<MeshCollider>(std::vector<Vec3>{{-30, -30, 0}, {30, -30, 0}, {0, 40, 0}}, std::vector<uint32_t>{0, 1, 2});
    // A child of the sheet, 5 m in front of it, so the car crosses the gate before it meets the
    // sheet.
    GameObject& gate = sheet.CreateChild("Gate", {0, 0, -5});
    AddTrigger<BoxCollider>(gate, Vec3(20, 20, 0.01f));
    auto& passes = gate.Add<ContactCounter>();

    for (int carId = 0; carId < 8; ++carId) {
      // Each car starts 0.11 m further back than the one before, which shifts where in a physics
      // step it arrives.
      CarController& car = SpawnCar(carId, {direction * (-0.11f * static_cast<float>(carId))});
      car.Body().SetVelocity(direction * 100.0f);
      RunFor(0.3f);
      // In 0.3 s a car that nothing stopped would have gone 30 m, far past the sheet at 10.
      EXPECT_LT(glm::dot(car.Body().WorldCenterOfMass(), direction), 10) << carId;
      // Reads the count and sets it back to 0, so that each car has to trigger the gate itself.
      EXPECT_GE(std::exchange(passes.count, 0), 1) << carId;
      Destroy(car.GetObject());
    }
    Destroy(sheet);
  }
}

}  // namespace
}  // namespace sky

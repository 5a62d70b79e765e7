/*
 * Crashes a car into a wall and checks what that does to its meshes and wheels. The fixture spawns
 * the car, adds ground and a wall, runs some frames and then records the vertices of all damage
 * parts. The tests crash the car or detach wheels and compare a new snapshot with that record,
 * which relies on the parts keeping their order and vertex counts.
 */
#include "platform/core/Scenes.h"
#include "platform/render/MeshRenderer.h"
#include "support/DrivingTest.h"

namespace sky {
namespace {

class CarDamageTest : public DrivingTest {
 protected:
  CarDamageTest() {
    AddGround();
    AddBox({0, 2, 10}, {40, 4, 2});
    RunFrames();
    undamaged = Vertices();
  }

  void CrashAt(float kilometresAnHour) {
    car.Teleport({});
    car.Body().SetVelocity(FORWARD * (kilometresAnHour / KMH_PER_MPS));
    RunFor(2);
  }

  std::vector<Vec3> Vertices() const {
    std::vector<Vec3> all;
    for (int i = 0; i < damage.PartCount(); ++i) {
      const std::vector<Vec3>& positions = damage.Part(i).mesh->positions;
      all.insert(all.end(), positions.begin(), positions.end());
    }
    return all;
  }

  // Members are initialised in this order before the constructor body runs, so the car exists
  // before the ground does, and damage needs car above it.
  CarController& car = SpawnCar();
  CarDamage& damage = car.Damage();
  std::vector<Vec3> undamaged;
};

TEST_F(CarDamageTest, AWallDentsOnlyTheEndThatHitItAndOnlyThatCar) {
  CrashAt(25);
  EXPECT_TRUE(Vertices() == undamaged);

  int deformations = 0;
  damage.onDeformed.Subscribe([&] { ++deformations; });
  CrashAt(130);
  float deepest = 0;
  const std::vector<Vec3> dented = Vertices();
  for (size_t i = 0; i < dented.size(); ++i) {
    deepest = std::max(deepest, undamaged[i].z - dented[i].z);
    // Vertices at or behind the mesh origin must match exactly; only those with z above 0 may
    // move.
    ASSERT_TRUE(undamaged[i].z > 0 || dented[i] == undamaged[i]);
  }
  EXPECT_GT(deepest, 0.15f);
  EXPECT_EQ(deformations, 1);
  EXPECT_EQ(damage.numWheelDetached, 0);

  CarDamage& twin = SpawnCar(0, {{20, 0, 0}}).Damage();
  twin.Initialize();
  EXPECT_EQ(twin.Part(0).mesh->positions.size(), damage.Part(0).mesh->positions.size());
  // Vertices() joins the parts in order, so the record starts with the vertices of part 0.
  EXPECT_TRUE(std::ranges::equal(twin.Part(0).mesh->positions,
                                 std::span(undamaged).first(twin.Part(0).mesh->positions.size())));
}

TEST_F(CarDamageTest, MoreCrashesCostWheelsAndARepairRestoresEverything) {
  std::vector<int> counts;
  damage.onWheelDetached.Subscribe([&] { counts.push_back(damage.numWheelDetached); });
  damage.onRepairEnded.Subscribe([&] { counts.push_back(damage.numWheelDetached); });
  // A crash may cost no wheel, so this tries up to eight times and stops at the second loss.
  for (int crash = 0; crash < 8 && damage.numWheelDetached < 2; ++crash) CrashAt(130);
  EXPECT_FALSE(car.wheels[0]->IsAttached() || car.wheels[1]->IsAttached());
  EXPECT_TRUE(Scenes::FindObject("LooseWheel"));

  // Taking stock again must not mistake the dents for the car's shape.
  damage.Initialize();
  damage.Repair();
  RunFrames();
  EXPECT_THAT(counts, testing::ElementsAre(1, 2, 0));
  EXPECT_TRUE(Vertices() == undamaged);
  EXPECT_TRUE(car.wheels[0]->IsAttached() && car.wheels[1]->IsAttached());
}

TEST_F(CarDamageTest, ACarWithThreeWheelsStillDrivesStraight) {
  damage.DetachWheel(0, false);
  // Neither this repeat for wheel 0 nor the index 4 may count, so the total stays 1.
  damage.DetachWheel(0, false);
  damage.DetachWheel(4, false);
  EXPECT_EQ(damage.numWheelDetached, 1);
  EXPECT_FALSE(Scenes::FindObject("LooseWheel"));

  // The wall spans z 9 to 11, so starting at 20 leaves the way ahead free.
  car.Teleport({{0, 0, 20}});
  Hold({.throttle = 1}, 5);
  EXPECT_GT(car.Speed(), 100);
  EXPECT_NEAR(car.GetTransform().Position().x, 0, 2);
}

}  // namespace
}  // namespace sky

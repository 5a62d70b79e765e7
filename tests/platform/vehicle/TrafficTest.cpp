/*
 * Runs traffic on a two-lane street and watches how it appears, queues and gets hit. The fixture
 * fills in lanes and templates; a test may then drop a lane and sets the count before Join()
 * spawns the player's car and starts the traffic. The checks walk Vehicles(), whose entries can be
 * null and are then skipped.
 */
#include "platform/vehicle/Traffic.h"

#include <set>

#include "content/town/StreetTraffic.h"
#include "platform/render/MeshRenderer.h"
#include "support/DrivingTest.h"

namespace sky {
namespace {

constexpr float LANE_X = 3, STREET_LENGTH = 1500;

/// A straight street along +Z with a lane each way.
class TrafficTest : public DrivingTest {
 protected:
  TrafficTest() {
    AddGround();
    std::vector<Vec3> onward, oncoming;
    // A lane's direction is the order of its points: onward climbs from 0 to 1500, oncoming falls
    // from 1500 to 0.
    for (float z = 0; z <= STREET_LENGTH; z += 5) {
      onward.emplace_back(LANE_X, 0, z);
      oncoming.emplace_back(-LANE_X, 0, STREET_LENGTH - z);
    }
    traffic.lanes = {TrafficLane(onward), TrafficLane(oncoming)};
    traffic.vehicleTemplates = TrafficTemplates();
  }

  CarController& Join(float x) {
    CarController& car = SpawnCar(0, {{x, 0, 20}});
    traffic.player = car.GetTransform();
    traffic.StartTraffic();
    return car;
  }

  bool IsAnyWrecked() const {
    return std::ranges::any_of(traffic.Vehicles(), [](const auto& each) { return each && each->IsWrecked(); });
  }

  Traffic& traffic = Spawn<Traffic>();
};

TEST_F(TrafficTest, KeepsItsCountAroundAMovingPlayerAndComesAndGoesUnseen) {
  traffic.vehicleCount = 4;
  CarController& car = Join(12);
  PlayerVehicle::Inputs() = {.throttle = 1};

  std::vector<Ref<TrafficVehicle>> known;
  std::set<std::string> paints;
  const auto watch = [&] {
    const float playerZ = car.GetTransform().Position().z;
    EXPECT_LE(traffic.Vehicles().size(), 4u);
    for (const Ref<TrafficVehicle>& vehicle : traffic.Vehicles()) {
      if (!vehicle) continue;
      const Transform& transform = vehicle->GetTransform();
      const Vec3 place = transform.Position();
      // x times the forward z gives 3 in both lanes, 3 * 1 onward and -3 * -1 oncoming, so one
      // check covers place and heading.
      EXPECT_NEAR(place.x * transform.Forward().z, LANE_X, 0.05f);
      EXPECT_NEAR(place.y, 0, 0.05f);
      if (vehicle->model->LocalScale().x == 1) {
        paints.insert(vehicle->GetObject().FindDeep("body")->Require<MeshRenderer>().material->color.ToHexRgb());
      }
      if (std::ranges::count(known, vehicle.Get(), &Ref<TrafficVehicle>::Get) > 0) continue;
      EXPECT_GT(place.z - playerZ, 130);
      known.push_back(vehicle);
    }
    // Stopping at the first failure keeps it from being reported again every frame.
    return playerZ > 1200 || HasFailure();
  };
  // Getting from z 20 to 1200 in 40 s takes about 30 m/s on average.
  ASSERT_TRUE(RunUntil(watch, 40));
  // With at most 4 at a time, more than 12 different vehicles show that old ones are replaced.
  EXPECT_GT(known.size(), 12u);
  EXPECT_GT(paints.size(), 4u);
}

TEST_F(TrafficTest, QueuesForAPlayerInItsLaneAndDrivesOnWhenTheWayIsFree) {
  // Only the oncoming lane is left, and the player stands in it near its end.
  traffic.lanes.erase(traffic.lanes.begin());
  traffic.vehicleCount = 3;
  CarController& car = Join(-LANE_X);
  const auto isStanding = [](const auto& each) { return each && each->Speed() < 0.01f; };
  ASSERT_TRUE(RunUntil([&] { return std::ranges::count_if(traffic.Vehicles(), isStanding) == 3; }, 60));
  RunFor(10);
  EXPECT_FALSE(IsAnyWrecked());
  EXPECT_EQ(std::ranges::count_if(traffic.Vehicles(), isStanding), 3);

  car.Teleport({{12, 0, 20}});
  RunFor(4);
  EXPECT_EQ(std::ranges::count_if(traffic.Vehicles(), isStanding), 0);
  EXPECT_FALSE(IsAnyWrecked());
}

TEST_F(TrafficTest, AVehicleThatIsHitIsKnockedAwayAndClearedEvenInFullView) {
  traffic.lanes.pop_back();
  traffic.vehicleCount = 1;
  CarController& car = Join(LANE_X);
  PlayerVehicle::Inputs() = {.throttle = 1};
  ASSERT_TRUE(RunUntil([&] { return IsAnyWrecked(); }, 20));
  const Ref<TrafficVehicle> wreck = traffic.Vehicles().front();
  RunFrames(6);
  EXPECT_GT(glm::length(wreck->Require<Rigidbody>().Velocity()), 1.5f * wreck->Speed());
  EXPECT_GT(car.Speed(), 90) << "it stopped the car like a wall";

  const auto stayBehindIt = [&] {
    if (wreck) car.Teleport({ProjectOnPlane(wreck->GetTransform().Position(), UP) - FORWARD * 20.0f});
    return !wreck;
  };
  // The wreck must still exist after 8 s of being followed at a distance of 20, and be gone within
  // the next 4 s.
  EXPECT_FALSE(RunUntil(stayBehindIt, 8));
  EXPECT_TRUE(RunUntil(stayBehindIt, 4));
}

}  // namespace
}  // namespace sky

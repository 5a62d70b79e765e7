/*
 * Builds roads and cars for driving tests. A `Ribbon` moves its cursor along piece by piece,
 * collecting mesh rows and route poses, and `Build` turns both into a road object. `DrivingTest`
 * puts the player's car on it and works the inputs.
 */
#include "support/DrivingTest.h"

#include "content/models/CarRig.h"

namespace sky {

Ribbon& Ribbon::Add(const Piece& piece) {
  constexpr float RAIL_HEIGHT = 1.2f;
  // Across, in half-widths; up, in metres. The doubled ends make the upright rails.
  const std::vector<Vec2> profile = {{-1, RAIL_HEIGHT}, {-1, 0}, {-0.5f, 0},      {0, 0},
                                     {0.5f, 0},         {1, 0},  {1, RAIL_HEIGHT}};
  const auto stride = static_cast<uint32_t>(profile.size());
  // A 10 m piece gets 5 facets, so 6 rows of 7 points, with waypoints at rows 0, 3 and 5.
  const int facets = static_cast<int>(std::ceil(piece.length / 2));
  const float share = 1 / static_cast<float>(facets);
  const Vec3 side = cursor.rotation * RIGHT;
  const float startBank = bank;
  // Bank and shift start and end gently. Over 4 facets, a shift of 4 m moves 0.625 m in the first
  // and 1.375 m in the second.
  const auto eased = [share](int facet) { return glm::smoothstep(0.0f, 1.0f, share * static_cast<float>(facet)); };

  for (int i = 0; i <= facets; ++i) {
    if (i > 0) {
      const Vec3 before = cursor.rotation * FORWARD;
      // Turn is about the world's up and pitch about the road's own right, so a climbing road
      // turns without rolling.
      cursor.rotation = AngleAxis(piece.turn * share, UP) * cursor.rotation * AngleAxis(-piece.pitch * share, RIGHT);
      cursor.position += Normalized(before + cursor.rotation * FORWARD) * (piece.length * share) +
                         side * (piece.shift * (eased(i) - eased(i - 1)));
      bank = startBank + piece.bank * eased(i);
    }
    const Quat rotation = cursor.rotation * AngleAxis(-bank, FORWARD);
    if (i % 3 == 0 || i == facets) route.push_back({cursor.position, rotation});
    const auto row = static_cast<uint32_t>(mesh.positions.size());
    for (const Vec2& point : profile) {
      mesh.positions.push_back(cursor.position + rotation * Vec3(point.x * halfWidth, point.y, 0));
    }
    // The first row of a piece joins nothing, which is what leaves a `Gap` open.
    for (uint32_t v = row; i > 0 && v + 1 < row + stride; ++v) {
      mesh.triangles.insert(mesh.triangles.end(), {v - stride, v, v + 1, v - stride, v + 1, v + 1 - stride});
    }
  }
  return *this;
}

Ribbon& Ribbon::Gap(Vec3 offset) {
  const Quat level = LookRotation(ProjectOnPlane(cursor.rotation * FORWARD, UP));
  cursor = {cursor.position + level * offset, level};
  return *this;
}

WaypointsContainer& Ribbon::Build() const {
  GameObject& road = GameObject::Create("Road");
  road.Add<MeshCollider>(mesh);
  auto& waypoints = road.Add<WaypointsContainer>();
  for (const Pose& pose : route) waypoints.Append(pose).halfWidth = halfWidth;
  return waypoints;
}

CarController& DrivingTest::SpawnCar(int carId, const Pose& pose) {
  const auto build = [&](GameObject& root) {
    BuildCarRig(root, carId);
    root.GetTransform().SetPose(pose);
  };
  auto& car = Instantiate({"Car", build}).Require<CarController>();
  PlayerVehicle::Register(car);
  return car;
}

Collider& DrivingTest::AddBox(Vec3 center, Vec3 size) {
  GameObject& box = GameObject::Create("Box");
  box.GetTransform().SetPosition(center);
  return box.Add<BoxCollider>(size);
}

void DrivingTest::Hold(const CarInputs& inputs, float seconds) {
  // The inputs stay set after the time is up, until something changes them.
  PlayerVehicle::Inputs() = inputs;
  RunFor(seconds);
}

}  // namespace sky

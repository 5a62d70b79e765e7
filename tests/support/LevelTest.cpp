/*
 * Replaces season 0's first level with a plain one and plays it through the real menu, chooser and
 * controls. `ArriveOnFoot` registers the scene before it enters the level, and `Arrive` goes on
 * into the car. The driving helpers hold keys until the car reaches a state, and throw
 * `MissedStep` if it does not.
 */
#include "support/LevelTest.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "content/levels/LevelParts.h"
#include "content/scenes/Skies.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/modes/GameManager.h"
#include "platform/core/Scenes.h"
#include "platform/vehicle/Waypoint.h"

namespace sky {

void LevelTest::ArriveOnFoot(const Builder& furnish) {
  // `furnish` is captured by value, because the scene's builder can run after this call has
  // returned.
  Scenes::Register("SS0_LV0", [furnish](GameObject& root) {
    GameObject& world = root.CreateChild("Level");
    auto& level = world.Add<LevelRampManager>();
    // Both boxes are 2 m thick and centred at -1, so their tops lie at height 0. The road runs on
    // to 600, well past the finish line.
    const Vec3 yard(START_AREA_WIDTH, 2, START_AREA_LENGTH), road(ROAD_WIDTH, 2, 2 * FINISH_LINE);
    world.CreateChild("yard", {0, -1, -yard.z / 2}).Add<BoxCollider>(yard);
    world.CreateChild("road", {0, -1, road.z / 2}).Add<BoxCollider>(road);
    AddStartArea(level, {}, ROAD_WIDTH);
    AddFlyOver(level, {{{{0, 40, 300}, {0, 20, 0}}, {{0, 0, 0}}, 3}});
    for (const float z : {5.0f, SECOND_SAVE_POINT}) AddSavePoint(level, {FORWARD * z}, {ROAD_WIDTH, 10});
    AddFinishLine(world, {FORWARD * FINISH_LINE}, {ROAD_WIDTH, 10});
    AddOutOfLevel(world, {0, -30, 0}, {2000, 20, 2000});

    auto& route = world.CreateChild("route").Add<WaypointsContainer>();
    for (float z = 0; z < FINISH_LINE + 50; z += 10) route.Append({FORWARD * z});
    AddWaypointTriggers(route, 20);
    CallIfSet(furnish, world);
  });
  ReachMenu();
  EnterLevel(*this, LevelId::Season(0, 0));
  ChooseCharacter(*this);
}

void LevelTest::Arrive(const Builder& furnish) {
  ArriveOnFoot(furnish);
  GetIntoCar(*this);
}

CarController& LevelTest::Car() { return *Ref<CarController>(PlayerVehicle::Active()); }

void LevelTest::DriveTo(float z) {
  SetKey(Key::Up, true);
  const bool hasArrived = RunUntil([z] { return Car().GetTransform().Position().z >= z; }, 30);
  // Released before the throw, so that the key does not stay down after a missed step.
  SetKey(Key::Up, false);
  if (!hasArrived) throw MissedStep("The car did not get that far");
}

void LevelTest::FallOff() {
  SetKey(Key::Up, true);
  // Steers until the car points about 45 degrees to the left of the road, then runs straight over
  // the edge.
  SetKey(Key::Left, true);
  // Full lock would only drive in circles.
  (void)RunUntil([] { return Car().GetTransform().Forward().x < -0.7f; });
  SetKey(Key::Left, false);
  const bool hasFallen = RunUntil([] { return GameManager::Instance->isReSpawn; });
  SetKey(Key::Up, false);
  if (!hasFallen) throw MissedStep("The car did not fall");
}

std::vector<std::string> LevelTest::Events(std::string_view name) const {
  std::vector<std::string> events;
  std::ifstream file(facts.dataFolder / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    const auto event = nlohmann::json::parse(line);
    // `dump` writes no spaces and sorts the keys by name, so expected texts must do the same.
    if (event["name"] == name) events.push_back(event["params"].dump());
  }
  return events;
}

}  // namespace sky

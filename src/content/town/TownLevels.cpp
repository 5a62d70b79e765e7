/*
 * Turns layout files into playable scenes. A street level traces a route through the map, places
 * items by their distance along it, and then adds the town, its colliders, the driving line,
 * traffic and the start yard. The special city has no route, so each of its places gets a short
 * straight path of its own for the same item code to work on. Both go through ReadSetting and
 * AddTown. RegisterTownLevels ties file names to the two builders, and the season's picture to a
 * small postcard town.
 */
#include "content/town/TownLevels.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "content/levels/LevelParts.h"
#include "content/models/CarModels.h"
#include "content/scenes/Skies.h"
#include "content/town/StreetTraffic.h"
#include "content/town/Town.h"
#include "content/track/StartYard.h"
#include "content/track/TrackFurniture.h"
#include "content/track/TrackModels.h"
#include "content/track/TrackRoute.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/vehicles/CarsManager.h"
#include "gameplay/vehicles/CharactersManager.h"
#include "platform/core/Scenes.h"
#include "platform/render/ModelPicture.h"
#include "platform/vehicle/Waypoint.h"
#include "platform/widgets/Sprite.h"

namespace sky {
namespace {

// Metres.
constexpr struct {
  float waypointTriggerHeight = 24;
  float straightHalfWidth = 10;
  float cornerHalfWidth = 8;
  float nitroRoom = 110;    // of straight road, for a boost to be worth it
  float rampApproach = 10;  // over which a ramp's speed is advised
  float pierDepth = 60;     // so that the start yard's columns stay under water
  float fallDepth = 1.6f;   // below the streets, where a car is lost
  float fallReach = 600;    // round the town
  float runLength = 150;    // either way from a place in the special city
} TOWN;

// Houses hide most of a town from its streets; its squares are seen across.
constexpr TownLook STREET_LOOK{.viewDistance = 240, .detailDistance = 95};
constexpr TownLook SQUARE_LOOK{.viewDistance = 380, .detailDistance = 125};

/// The sky, with the sea just below the quays, and the palette.
TrackLayout ReadSetting(const JsonEntry& file, TrackPath path) {
  TrackLayout layout{.path = std::move(path)};
  layout.ReadLook(file);
  // Set after ReadLook, so that the sea wins over any floor that the look brings.
  layout.sky.floor = Floor::Sea;
  layout.sky.floorHeight = TownMap::SEA_LEVEL;
  return layout;
}

GameObject& AddTown(GameObject& parent, const JsonEntry& file, const TownMap& map, Vec3 position, TownLook look) {
  look.isNight = file.Get("lit", false);
  GameObject& town = AddTownScenery(parent, map, look);
  town.GetTransform().SetLocalPosition(position);
  const Vec3 extent = TownMap::Middle(map.Size());
  // The box is 600 m high and centred 301.6 m below the streets, so its top lies 1.6 m below them.
  // With the sea at -2.6 m, a car is lost just before it reaches the water.
  AddOutOfLevel(parent, position + extent / 2.0f - UP * (TOWN.fallDepth + TOWN.fallReach / 2),
                extent + Vec3(2, 1, 2) * TOWN.fallReach);
  return town;
}

void Advise(TrackLayout& layout, const StreetRoute& route, const std::vector<StreetItem>& items) {
  // Cuts the path into stretches of 10 m, each with one piece of advice. A boost is advised where
  // more than 110 m of room lies ahead.
  for (float from = 0; from < layout.path.Length(); from += TOWN.rampApproach) {
    TrackAdvice advice{from, from + TOWN.rampApproach, 0, route.RoomAhead(from) > TOWN.nitroRoom};
    for (const StreetItem& item : items) {
      if (item.kind != StreetItem::Kind::Ramp) continue;
      const RampShape ramp = RampShape::Read(item.entry);
      // Keeps the stretches that touch the ramp. One at 52 m that is 12 m long gives its speed to
      // those from 50 and 60 m, but not to those from 40 or 70 m. If two ramps touch a stretch,
      // the later one in the list counts.
      if (from + TOWN.rampApproach < item.distance || from > item.distance + ramp.length) continue;
      advice.speed = ramp.SafeSpeed(route.RoomAhead(item.distance));
    }
    layout.advice.push_back(advice);
  }
}

void AddDrivingLine(GameObject& parent, const TrackLayout& layout, const StreetRoute& route) {
  WaypointsContainer& line = AddTrackRoute(parent, layout);
  // Must come before the loop that narrows the half widths, or the triggers would no longer reach
  // across the pavements.
  AddWaypointTriggers(line, TOWN.waypointTriggerHeight);
  // The triggers span the pavements, but the line keeps off them.
  for (const Ref<Waypoint>& waypoint : line.waypoints) {
    const auto isNear = [&](const StreetRoute::Step& step) {
      return step.IsCorner() &&
             glm::distance(route.Middle(step.cell), waypoint->GetTransform().Position()) < TownMap::CELL;
    };
    // The 10 m are half of a road, which is a cell of 28 m less two pavements of 4 m. Within a
    // cell's length of a corner the line keeps 2 m further in.
    waypoint->halfWidth = std::ranges::any_of(route.steps, isNear) ? TOWN.cornerHalfWidth : TOWN.straightHalfWidth;
  }
}

Pose ReadPlace(const JsonEntry& entry, const TownMap& map) {
  // Cells are given as on the page, with row 0 at the top. In a map of 10 rows, [3.5, 0] becomes
  // cell (3.5, 9), whose middle is at x = 98 and z = 252.
  return {TownMap::Middle(map.FromPage(entry.Get<Vec2>("cell"))), AngleAxis(entry.Get("heading", 0.0f), UP)};
}

/// A straight line whose middle is at the pose.
TrackPath RunThrough(const Pose& pose) {
  std::vector<TrackSample> samples;
  // Starts 150 m behind the pose, so the pose itself is at a distance of `runLength` along the
  // path. BuildSpecialCity relies on that when it places letters.
  for (float along = -TOWN.runLength; along <= TOWN.runLength; along += TrackPath::STEP) {
    samples.push_back({.pose = {pose.position + pose.rotation * FORWARD * along, pose.rotation}});
  }
  return TrackPath(std::move(samples));
}

void BuildPostcard(GameObject& root) {
  const TownMap map(JsonEntry::LoadAsset("towns/postcard.json")["map"], 4);
  AddTownScenery(root, map, {.viewDistance = 2000, .detailDistance = 2000});
  // Along the promenade, and larger than life so that they show on a card.
  for (int i = 0; i < 6; ++i) {
    // Odd vehicles head east at z = -4.5 and even ones west at z = 4.5, so that the two lanes keep
    // to the right.
    const float way = i % 2 ? 1 : -1;
    GameObject& vehicle = CreateChildAt(root, "vehicle", {{14 + 17.0f * i, 0, -4.5f * way}, AngleAxis(90 * way, UP)});
    vehicle.GetTransform().SetLocalScale(Vec3(2));
    BuildTrafficModel(vehicle, (i + 1) % TRAFFIC_MODEL_COUNT);
  }
}

}  // namespace

void BuildStreetLevel(GameObject& root, const JsonEntry& file) {
  file.AllowOnly({"sky", "lit", "palette", "variety", "traffic", "views", "legend", "map"});
  const TownMap map(file["map"], file.Get("variety", 0));
  const StreetRoute route = StreetRoute::Trace(map, file["map"]);
  TrackLayout layout = ReadSetting(file, route.path);

  std::vector<StreetItem> items;
  const TownLegend legend(file);
  for (const StreetRoute::Step& step : route.steps) {
    // Arrows only steer the route and are skipped here. A capital letter counts only if the route
    // passes through its cell, at the distance of that step.
    if (std::isupper(map.Mark(step.cell))) legend.Place(map.Mark(step.cell), step.distance, layout, items);
  }
  for (const JsonEntry& view : file.Items("views")) {
    layout.items.push_back({TrackItem::Kind::View, view.Get<float>("at"), 0, view});
  }
  // The views were appended after the items of the letters, so the list has to be put in order of
  // distance again. Items at the same distance keep their order.
  std::ranges::stable_sort(layout.items, {}, &TrackItem::distance);
  Advise(layout, route, items);

  GameObject& object = root.CreateChild("Level");
  auto& level = object.Add<LevelTrafficManager>();
  object.Add<Environment>(layout.sky);
  const int startRow = route.steps.front().cell.y;
  AddTownColliders(AddTown(object, file, map, route.townPosition, STREET_LOOK), map,
                   [&](Int2 cell) { return cell.y >= startRow && !route.Contains(cell); });
  AddRouteSigns(object, map, route);
  AddTrackFurniture(level, layout);
  AddStreetItems(object, layout, items);
  AddEndWall(object, layout);
  AddDrivingLine(object, layout, route);

  auto& traffic = object.CreateChild("Traffic").Add<Traffic>();
  traffic.lanes = PlanLanes(layout, items);
  traffic.vehicleTemplates = TrafficTemplates();
  file["traffic"].AllowOnly({"speed", "count"});
  traffic.speed = ReadWithin(file["traffic"], "speed", 10, 70);
  // Without a count in the file, the component keeps its own number of vehicles.
  file["traffic"].ReadIfPresent("count", traffic.vehicleCount);
  level._trafficComponent = traffic;

  // Changed only after the environment and the track have been given the real sea level.
  // AddStartYard passes this height on to its pylons, which would otherwise end at the surface of
  // the sea.
  layout.sky.floorHeight = -TOWN.pierDepth;
  AddStartYard(level, layout);
  AddFlyOver(level, PlanFlyOver(layout));
}

void BuildSpecialCity(GameObject& root, const JsonEntry& file) {
  file.AllowOnly({"sky", "lit", "palette", "variety", "slots", "places", "legend", "map"});
  const TownMap map(file["map"], file.Get("variety", 0));
  GameObject& object = root.CreateChild("Level");
  auto& level = object.Add<LevelManager>();
  object.Add<Environment>(ReadSetting(file, TrackPath()).sky);
  GameObject& town = AddTown(object, file, map, {}, SQUARE_LOOK);
  AddTownColliders(town, map);
  AddTownWall(town, map);

  const TownLegend legend(file);
  for (const JsonEntry& place : file.Items("places")) {
    place.AllowOnly({"letter", "cell", "heading"});
    // Legend items are placed by distance along a path, so each place needs a layout with a path
    // through it.
    TrackLayout layout = ReadSetting(file, RunThrough(ReadPlace(place, map)));
    std::vector<StreetItem> items;
    // One place may name several letters, and all of them are put at its middle.
    for (const char letter : place.Get<std::string>("letter")) legend.Place(letter, TOWN.runLength, layout, items);
    AddTrackFurniture(level, layout);
    AddStreetItems(object, layout, items);
  }

  // The character is seated in the car as soon as it is placed, so the car's spawner comes first.
  auto& cars = root.CreateChild("CarsManager").Add<CarsSpecialCityManager>();
  auto& characters = root.CreateChild("CharactersManager").Add<CharacterSpecialCityManager>();
  for (const JsonEntry& slot : file["slots"].Items()) {
    slot.AllowOnly({"cell", "heading"});
    const Pose pose = ReadPlace(slot, map);
    cars.carSlots.push_back(
        CreateChildAt(object, "carSlot", {pose.position + UP * 0.02f, pose.rotation}).GetTransform());
    // The character stands 4 m to the left of the car. Both lists grow by one in each turn, so the
    // same index means the same slot in both.
    const Pose beside{pose.position - pose.rotation * RIGHT * 4.0f, pose.rotation};
    characters.characterSlots.push_back(CreateChildAt(object, "characterSlot", beside).GetTransform());
  }
}

void RegisterTownLevels() {
  for (const std::string& file : ListAssetFiles("towns")) {
    const std::string name = std::filesystem::path(file).stem();
    const bool isSpecial = name == Constant::SPCITY_LEVEL;
    // Other layouts in the folder, such as the postcard, are no levels and get no scene.
    if (!isSpecial && !name.starts_with("SS1_")) continue;
    // The file name is captured by value because the scene is built long after the loop has ended.
    // The layout is read then too, not here.
    Scenes::Register(name, [file, build = isSpecial ? BuildSpecialCity : BuildStreetLevel](GameObject& root) {
      build(root, JsonEntry::LoadAsset(file));
    });
  }
  Assets<Sprite>::Register("Pictures/season_1", [] {
    Sky sky = Skies::Tropical();
    sky.floorHeight = TownMap::SEA_LEVEL;
    const ModelShot shot{.size = {640, 400}, .yaw = 12, .pitch = 13, .fieldOfView = 40, .fill = 1.15f, .sky = sky};
    return Sprite::FromTexture(ModelPicture(BuildPostcard, shot));
  });
}

}  // namespace sky

/*
 * Makes playable scenes out of the level files. RegisterTrackLevels gives a scene to each file
 * with a fitting name, and building that scene loads the file, reads the layout, checks the course
 * and only then creates objects. AddTrack puts together the parts of a track under a given level
 * manager and returns its route; BuildSkyTrackLevel adds the waypoint triggers, the end wall and
 * the fall volumes.
 */
#include "content/track/TrackLevels.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "content/levels/LevelParts.h"
#include "content/track/StartYard.h"
#include "content/track/TrackFurniture.h"
#include "content/track/TrackPostcard.h"
#include "content/track/TrackRoad.h"
#include "content/track/TrackRoute.h"
#include "content/track/TrackScenery.h"
#include "gameplay/levels/LevelManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Scenes.h"
#include "platform/widgets/Sprite.h"

namespace sky {
namespace {

// Metres.
constexpr float FIRST_SAVE_POINT_LIMIT = 30;
constexpr float MIN_RUN_OUT = 150;
constexpr float WAYPOINT_TRIGGER_HEIGHT = 24;

// Relies on ItemsOf keeping driving order, so that the front save point is the one nearest the
// start.
void CheckCourse(const TrackLayout& layout, const JsonEntry& file) {
  const std::vector<TrackItem> savePoints = layout.ItemsOf(TrackItem::Kind::Save);
  if (savePoints.empty() || savePoints.front().distance > FIRST_SAVE_POINT_LIMIT) {
    file["pieces"].Fail(
        fmt::format("the first save point must stand within {} m of the start", FIRST_SAVE_POINT_LIMIT));
  }
  const std::vector<TrackItem> finishes = layout.ItemsOf(TrackItem::Kind::Finish);
  if (finishes.size() != 1) file["pieces"].Fail("a level needs exactly one finish");
  // The finish is known to exist here, as any other number of them has failed above.
  if (layout.path.Length() - finishes.front().distance < MIN_RUN_OUT) {
    finishes.front().entry.Fail(fmt::format("a car needs {} m beyond the finish to stop", MIN_RUN_OUT));
  }
}

}  // namespace

JsonEntry LoadLevelFile(std::string_view sceneName) {
  return JsonEntry::LoadAsset(fmt::format("levels/{}.json", sceneName));
}

WaypointsContainer& AddTrack(LevelManager& level, const TrackLayout& layout, std::vector<FlyOverShot> shots) {
  GameObject& object = level.GetObject();
  object.Add<Environment>(layout.sky);
  AddStartYard(level, layout);
  AddTrackRoad(object, layout.path, layout.palette);
  // The pylons need the floor height that TrackLayout::Read works out from the lowest road.
  AddPylons(object, layout.path, layout.palette, layout.sky.floorHeight);
  AddTrackFurniture(level, layout);
  AddTrackScenery(object, layout);
  // `shots` is the function's own copy. The caller's shots stay in front, the planned ones follow.
  std::ranges::move(PlanFlyOver(layout), std::back_inserter(shots));
  AddFlyOver(level, shots);
  return AddTrackRoute(object, layout);
}

void BuildSkyTrackLevel(GameObject& root, const JsonEntry& file) {
  // TrackLayout::Read ignores members it does not know, so unknown ones are refused here.
  file.AllowOnly({"sky", "palette", "scenery", "width", "pieces"});
  const TrackLayout layout = TrackLayout::Read(file);
  CheckCourse(layout, file);

  GameObject& object = root.CreateChild("Level");
  AddWaypointTriggers(AddTrack(object.Add<LevelRampManager>(), layout), WAYPOINT_TRIGGER_HEIGHT);
  AddEndWall(object, layout);
  AddFallVolumes(object, layout.path);
}

void RegisterTrackLevels() {
  Assets<Sprite>::Register("Pictures/season_0", [] { return Sprite::FromTexture(TrackPostcard()); });
  for (const std::string& file : ListAssetFiles("levels")) {
    const std::string name = std::filesystem::path(file).stem();
    // Other files in the folder get no scene here.
    if (!name.starts_with("SS0_") && !name.starts_with("LV_")) continue;
    // The name is captured by value because the builder outlives the loop. The file is loaded when
    // the scene is built, so a faulty one fails then and not at registration.
    Scenes::Register(name, [name](GameObject& root) { BuildSkyTrackLevel(root, LoadLevelFile(name)); });
  }
}

}  // namespace sky

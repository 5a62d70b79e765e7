#include "content/jump/JumpLevels.h"

#include <filesystem>

#include "content/jump/ArenaGrounds.h"
#include "content/jump/LandingField.h"
#include "content/jump/Landscapes.h"
#include "content/track/TrackFurniture.h"
#include "content/track/TrackLevels.h"
#include "content/track/TrackModels.h"
#include "content/track/TrackRoad.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/levels/LevelTriggers.h"
#include "platform/core/Assets.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/Waypoint.h"

namespace sky {
namespace {

// Metres.
constexpr struct {
  float startGate = 8;
  float gateMargin = 12;  // on either side of the road
  float gateHeight = 30;
  /// Of the lip's trigger: a car that touches it must have no wheel left on the road, or it could back away with the
  /// count-down stopped and its time in the air running.
  float lipOverhang = 6.5f;
  float netDrop = 12;  // a second trigger under the lip, for a car too slow to reach the first
  float netLength = 30;
  float chevronRun = 110;
  float chevronSpacing = 14;
  float seaDepth = 3;
} JUMP;

/// The things to smash are toys for giants, or a car in flight would never meet one.
constexpr float TARGET_SCALE = 1.5f;
/// They are seen from the lip, to be aimed at.
constexpr float TARGET_DRAW_DISTANCE = 520;

Vec2 GateSize(const TrackSample& sample) { return {2 * (sample.halfWidth + JUMP.gateMargin), JUMP.gateHeight}; }

void AddLip(GameObject& parent, const TrackLayout& layout) {
  const TrackPath& path = layout.path;
  const TrackSample& lip = path.Samples().back();
  // The object itself stays on the edge, from which both the jump and the field's lines are measured.
  GameObject& trigger = AddJumpLip(parent, lip.pose, GateSize(lip));
  trigger.Require<BoxCollider>().center.z += JUMP.lipOverhang;
  AddTrigger<BoxCollider>(trigger, Vec3(GateSize(lip).x, 2, JUMP.netLength), -UP * JUMP.netDrop);

  MeshBuilder mesh;
  for (float back = JUMP.chevronSpacing; back < JUMP.chevronRun; back += JUMP.chevronSpacing) {
    PaintChevron(mesh.Paint(layout.palette.accent), path, path.Length() - back);
  }
  mesh.At(Placement(lip.pose), [&] {
    const float radius = lip.halfWidth + 4;
    mesh.At(UP * radius * 0.45f, {}, [&] { ModelHoop(mesh, radius, layout.palette.accent, layout.palette.marks); });
  });
  AddStaticModel(parent, "LipMarks", mesh).castsShadow = false;
}

void AddTargets(GameObject& parent, const JumpArena& arena, const JsonEntry& entry) {
  for (const JsonEntry& target : entry.Items("targets")) {
    target.AllowOnly({"prop", "as", "count", "at"});
    for (const Vec2& place : target.Get<std::vector<Vec2>>("at")) {
      GameObject& holder = parent.CreateChild("Targets", arena.FieldPoint(place.y, 0) + RIGHT * place.x);
      holder.GetTransform().SetLocalScale(Vec3(TARGET_SCALE));
      AddPropFormation(holder, target, {});
      for (Renderer* part : holder.GetAllInChildren<Renderer>(true)) part->drawDistance = TARGET_DRAW_DISTANCE;
      // A car may come to rest on a heap of them.
      for (Collider* solid : holder.GetAllInChildren<BoxCollider>(true)) solid->GetObject().Add<CityGroundController>();
    }
  }
}

/// Backwards up the field from the best zone to the lip, so that the numerals are read the right way up.
FlyOverShot ShowField(const JumpArena& arena) {
  const float height = arena.lipHeight;
  return {.eye = {arena.ToWorld({-25, 30, 400}), arena.ToWorld({10, height + 15, 200}),
                  arena.ToWorld({38, height + 40, -70})},
          .lookAt = {arena.ToWorld({0, 0, 520}), arena.ToWorld({0, 0, 380}), arena.ToWorld({0, 10, 150})},
          .seconds = 4};
}

}  // namespace

void BuildJumpLevel(GameObject& root, const JsonEntry& file) {
  file.AllowOnly({"sky", "palette", "scenery", "width", "pieces", "arena"});
  const JsonEntry entry = file["arena"];
  entry.AllowOnly({"theme", "lipHeight", "targets"});
  TrackLayout layout = TrackLayout::Read(file);
  const JumpArena arena(entry, layout.path);
  const bool isIsland = LandscapeOf(arena.theme).isIsland;
  layout.sky.floor = isIsland ? Floor::Sea : Floor::None;
  layout.sky.floorHeight = arena.pose.position.y - (isIsland ? JUMP.seaDepth : 0);

  GameObject& level = root.CreateChild("Level");
  WaypointsContainer& route = AddTrack(level.Add<LevelJumpManager>(), layout, {ShowField(arena)});
  route.Append({arena.ToWorld(FORWARD * JumpArena::LENGTH), arena.pose.rotation});

  const TrackSample start = layout.path.At(JUMP.startGate);
  AddStartGantry(level, layout, JUMP.startGate);
  AddJumpStartGate(level, start.pose, GateSize(start));
  AddLip(level, layout);

  GameObject& site = CreateChildAt(level, "Arena", arena.pose);
  AddArenaGrounds(site, arena, layout.palette);
  AddLandingField(site, arena, layout.palette);
  AddTargets(site, arena, entry);
}

void RegisterJumpLevels() {
  for (const std::string& file : ListAssetFiles("levels")) {
    const std::string name = std::filesystem::path(file).stem();
    if (!name.starts_with("JUMP_")) continue;
    Scenes::Register(name, [name](GameObject& root) { BuildJumpLevel(root, LoadLevelFile(name)); });
  }
}

}  // namespace sky

#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"

// The unseen workings that level scenes are assembled from. What the player sees of them is the caller's to build.
// A pose is on the middle of the road's surface, with Z the way that the car drives; every parent is at the origin.
namespace sky {

class LevelManager;
class SavePointController;
class WaypointsContainer;

/// The flat yard in which a level starts. It lies behind its exit, through which cars leave along +Z.
inline constexpr float START_AREA_WIDTH = 58;
inline constexpr float START_AREA_LENGTH = 46;

/// Adds the car and character spawners with their slots, the chooser's camera, and the blocker that closes the exit to
/// a character on foot. The caller builds the floor and a fence round the rest.
void AddStartArea(LevelManager& level, Vec3 exit, float exitWidth);

/// One sweep of the fly-over: the camera and the point that it looks at each follow a curve through their points.
struct FlyOverShot {
  std::vector<Vec3> eye;
  std::vector<Vec3> lookAt;
  float seconds = 3;
};

/// Plays the shots in turn when the level starts, and ends in the character chooser. Call it after `AddStartArea`.
void AddFlyOver(LevelManager& level, const std::vector<FlyOverShot>& shots);

/// Add them in driving order. Save point 0 starts the clock, so it stands just beyond the start area's exit.
/// A trigger is `size.x` wide and `size.y` high: make it large enough that no jump can miss it.
SavePointController& AddSavePoint(LevelManager& level, const Pose& pose, Vec2 size);
/// With confetti.
GameObject& AddFinishLine(GameObject& parent, const Pose& pose, Vec2 size);
/// A box along the axes that costs a respawn.
GameObject& AddOutOfLevel(GameObject& parent, Vec3 center, Vec3 size);
// For jump levels; only cars touch them.
GameObject& AddJumpStartGate(GameObject& parent, const Pose& pose, Vec2 size);
GameObject& AddJumpLip(GameObject& parent, const Pose& pose, Vec2 size);

/// Lets the wrong-way alert follow a finished route, which must hang under the level: gives each waypoint a trigger as
/// wide as the road. `height` need only reach a car on the road, since one in the air is not checked.
void AddWaypointTriggers(WaypointsContainer& route, float height);

/// A camera that takes over while the car drives from `from` to `to`.
struct LevelCameraShot {
  Pose from;
  Pose to;
  Vec2 triggerSize{30, 30};
  /// Where it stands and watches the car from; or, with `follows`, its offset from the car.
  Vec3 eye;
  bool follows = false;
  float fieldOfView = 45;
};

void AddLevelCamera(GameObject& parent, const LevelCameraShot& shot);

}  // namespace sky

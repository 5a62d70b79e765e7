#pragma once

#include <vector>

#include "content/track/TrackLayout.h"

namespace sky {

enum class ArenaTheme { Farmland, Beach, Canyon, Snow, Town, Stadium };

/// The walled, level ground under a jump. In its space the lip is straight above the origin and points along +Z; a
/// place on its map is (x, z).
struct JumpArena {
  /// Metres from the lip to the end of the marked field, and from the origin to the far wall. The fastest car flies
  /// less than the first, and has stopped before the second.
  static constexpr float FIELD_LENGTH = 850;
  static constexpr float LENGTH = 1000;

  /// The track ends at the lip. Reads the entry's "theme" and "lipHeight".
  JumpArena(const JsonEntry& entry, const TrackPath& path);

  /// The field is a fan: half its width at that distance from the origin.
  static float FieldHalfWidth(float radius);
  /// How far from the origin a jump of that length, which is measured from the lip itself, comes down.
  float RadiusOf(float jumpLength) const;
  /// On the ground where a jump of that length ends; `across` runs from -1 at the field's left edge to 1 at its right.
  Vec3 FieldPoint(float jumpLength, float across) const;
  Vec3 ToWorld(Vec3 point) const { return pose.position + pose.rotation * point; }

  /// Whether something of that radius is clear of the field, its stands and the run-in.
  bool HasRoomFor(Vec2 place, float radius) const;
  /// Metres to the nearest wall: positive inside, and negative outside.
  float Inset(Vec2 place) const;

  ArenaTheme theme;
  float lipHeight;
  Pose pose;
  Rect walls;

 private:
  std::vector<Vec2> runIn;  // places under the yard and the road
};

}  // namespace sky

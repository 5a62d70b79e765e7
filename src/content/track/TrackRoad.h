#pragma once

#include "content/track/TrackLayout.h"
#include "platform/core/GameObject.h"

namespace sky {

class MeshBuilder;

/// Metres that the slab reaches beyond the road on either side: the rails stand there.
inline constexpr float RAIL_THICKNESS = 0.9f;
inline constexpr float SLAB_DEPTH = 3.4f;

/// The slab with its rails, paint, signs and flags, and its colliders.
void AddTrackRoad(GameObject& parent, const TrackPath& path, const TrackPalette& palette);
/// Columns from the slab down to `floorHeight`, wherever no other road is in their way.
void AddPylons(GameObject& parent, const TrackPath& path, const TrackPalette& palette, float floorHeight);

/// Adds the road between two distances, as it is seen from near by.
void ModelRoad(MeshBuilder& mesh, const TrackPath& path, const TrackPalette& palette, float from, float to);
/// A patch of the current colour on the road. Its corners are (x, distance), clockwise from above.
void PaintOnRoad(MeshBuilder& mesh, const TrackPath& path, Vec2 a, Vec2 b, Vec2 c, Vec2 d);
/// An arrowhead of the current colour across the road, 9 m long.
void PaintChevron(MeshBuilder& mesh, const TrackPath& path, float distance);

}  // namespace sky

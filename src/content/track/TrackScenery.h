#pragma once

#include <memory>

#include "content/track/TrackLayout.h"
#include "platform/core/GameObject.h"

namespace sky {

class Mesh;
class MeshBuilder;
class Random;

/// Scatters the layout's kinds of scenery on the sky's floor and in the air, clear of the track. None of it is solid.
void AddTrackScenery(GameObject& parent, const TrackLayout& layout);

/// One piece of scenery, shared for the run. Each `variant` is another shape.
std::shared_ptr<Mesh> SceneryMesh(SceneryKind kind, int variant);
/// A faceted hill of rings of (radius, height), each a little out of round. `colors` has one for each band.
void ModelMound(MeshBuilder& mesh, Random& random, const std::vector<Vec2>& profile, const std::vector<Color>& colors,
                int sides, float roughness);

}  // namespace sky

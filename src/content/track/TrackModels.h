#pragma once

#include <string>

#include "content/models/ModelKit.h"
#include "content/track/TrackLayout.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

// The shapes that stand on and under a track. Unless it says otherwise each stands on the origin, faces a car that
// comes along +Z, and has the road to its left.
namespace sky {

Mat4 Placement(const Pose& pose);
/// A new child at the pose, which is in the parent's space.
GameObject& CreateChildAt(GameObject& parent, std::string name, const Pose& pose);
/// A new child that shows what the builder holds. The mesh is static: take a collider from it before it is drawn.
MeshRenderer& AddStaticModel(GameObject& parent, std::string name, const MeshBuilder& mesh,
                             Finish finish = Finish::Matte);

void ModelSailFlag(MeshBuilder& mesh, Color cloth, Color trim);
/// It points to the left.
void ModelArrowBoard(MeshBuilder& mesh, const TrackPalette& palette);
/// A striped post that marks a lip or a landing.
void ModelBeacon(MeshBuilder& mesh, const TrackPalette& palette);
/// A sagging line of pennants between two points.
void ModelBunting(MeshBuilder& mesh, const TrackPalette& palette, Vec3 from, Vec3 to);
/// A column that forks to carry the two points.
void ModelPylon(MeshBuilder& mesh, const TrackPalette& palette, Vec3 left, Vec3 right, float floorHeight);
/// Squares between two corners in X and Y, seen from both sides.
void ModelChequer(MeshBuilder& mesh, Rect area, float square, float depth);

// These span the road: their origin is on its middle.

/// Two legs and a beam.
void ModelGantry(MeshBuilder& mesh, const TrackPalette& palette, float halfWidth, float height);
/// A band with cut corners, whose inside is `halfWidth` to either side and `height` high.
void ModelArch(MeshBuilder& mesh, float halfWidth, float height, float thickness, float depth);
/// A striped ring about the Z axis.
void ModelHoop(MeshBuilder& mesh, float radius, Color first, Color second);

}  // namespace sky

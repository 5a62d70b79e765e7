#pragma once

#include <string>

#include "content/models/ModelKit.h"

namespace sky {

class Animator;

/// What tells one toy figure from another.
struct Outfit {
  Color skin, top, sleeves, forearms, hands, trousers, shins, shoes;
  Color brows = Swatch::INK;
  /// Adds hair and headwear, around a head of radius 0.25 at the origin.
  void (*dressHead)(MeshBuilder& head);
  /// Adds to the torso, whose bare shape is `bare`: its waist is at the origin and its neck 0.48 above.
  void (*dressTorso)(MeshBuilder& torso, const MeshBuilder& bare);
};

/// From the joint named "head" to the middle of the head.
inline constexpr Vec3 HEAD_CENTER{0, 0.24f, 0};

/// Builds the joints under `root` and gives it the animator. `name` is what the meshes are kept under, and `outfit`
/// must last for the run.
Animator& BuildFigure(GameObject& root, const std::string& name, const Outfit& outfit);

}  // namespace sky

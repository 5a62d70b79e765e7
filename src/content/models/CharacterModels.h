#pragma once

#include "platform/core/GameObject.h"

namespace sky {

class Animator;

/// Ids 0 to 4.
inline constexpr int CHARACTER_MODEL_COUNT = 5;
inline constexpr float CHARACTER_HEIGHT = 1.7f;

/// Builds a jointed figure under `root`, which is between its feet, and gives `root` the animator. Throws for an id
/// that has no model.
///
/// In the state "Grounded" the float "Forward" (m/s) goes from idling through walking to running. The bool "DriveCar"
/// holds the state "Drive Car", in which the figure sits on its root: place that at `CarDimensions::seat`.
Animator& BuildCharacterModel(GameObject& root, int characterId);

}  // namespace sky

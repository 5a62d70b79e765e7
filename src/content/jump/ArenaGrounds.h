#pragma once

#include <string>

#include "content/jump/JumpArena.h"
#include "platform/core/GameObject.h"

namespace sky {

class MeshBuilder;

/// The land out to the horizon with the landmarks of its theme, and the walls, which reach far higher than they look.
/// Whatever a car can touch of it counts as ground. `parent` is in the arena's space.
void AddArenaGrounds(GameObject& parent, const JumpArena& arena, const TrackPalette& palette);

/// Something built on the ground: it is as solid as it looks, and touching it is a landing.
void AddLandable(GameObject& parent, std::string name, const MeshBuilder& mesh);

}  // namespace sky

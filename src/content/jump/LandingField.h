#pragma once

#include "content/jump/JumpArena.h"
#include "platform/core/GameObject.h"

namespace sky {

/// The fan on which a jump comes down: a zone in the colour of each grade, a line and boards every 100 m, flags and
/// stands. `parent` is in the arena's space.
void AddLandingField(GameObject& parent, const JumpArena& arena, const TrackPalette& palette);

}  // namespace sky

#pragma once

#include "platform/core/GameObject.h"
#include "platform/storage/JsonEntry.h"

namespace sky {

/// A run-in that ends in a lip, above an arena with walled ground everywhere, so that every jump ends at rest.
void BuildJumpLevel(GameObject& root, const JsonEntry& file);

/// A scene for each "levels/JUMP_*.json".
void RegisterJumpLevels();

}  // namespace sky

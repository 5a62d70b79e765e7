#pragma once

#include "platform/core/GameObject.h"

namespace sky {

class UILoading;

/// The loading screen, on a canvas of its own above every screen and popup. `parent` should outlive scene loads.
/// It slides in from the edge of the `UIAnimManager`'s root, so it needs one in the game.
UILoading& BuildLoadingScreen(GameObject& parent);

}  // namespace sky

#pragma once

#include "content/screens/kit/Kit.h"

namespace sky {

/// A coin pill that follows the player's coins. It returns the text, "coinsTxt", whose parent is the pill.
/// It comes to life when it is enabled in any state but None.
Text& BuildCoinCounter(Widget& parent, Place place = At(Anchor::TOP_RIGHT, {-40, -50}));

/// A coin to fly to the counter.
Template FlyingCoinTemplate();

}  // namespace sky

#pragma once

#include <vector>

#include "platform/widgets/Sprite.h"

namespace sky {

/// Paintings of a car in mid-jump, each at another hour and place. They are 16:9, bear cropping to 4:3 and to 21:9,
/// and leave their lowest quarter quiet for text. They are painted on worker threads, in a run that draws.
std::vector<SpritePtr> StuntPosters();

}  // namespace sky

#pragma once

#include <vector>

#include "platform/widgets/Sprite.h"

namespace sky {

/// Paintings of a car in mid-jump, each at another hour and place. They are 16:9, bear cropping to 4:3 and to 21:9,
/// and leave their lowest quarter quiet for text. Shown in turn, from the first: each is painted on a worker thread
/// while the one before it is up, in a run that draws, and let go once the next one is shown. So the posters take the
/// memory of two, whatever the number.
std::vector<SpritePtr> StuntPosters();

}  // namespace sky

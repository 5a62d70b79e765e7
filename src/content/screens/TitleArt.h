#pragma once

#include "platform/widgets/RectTransform.h"

namespace sky {

/// The title picture: the game's name over a car that leaves a ramp. It covers the screen and takes every tap.
void BuildTitleArt(Widget& canvas);

/// The game's name over its motto, 1400 x 300 about the parent's centre.
Widget& BuildGameName(Widget& parent);
/// A day sky with drifting clouds. It covers the screen and takes every tap; `art` should fill the screen.
void BuildCloudySky(Widget& art);

}  // namespace sky

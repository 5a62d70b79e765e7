#pragma once

#include "platform/widgets/RectTransform.h"

namespace sky {

/// The title picture: the game's name over a car that leaves a ramp. It covers the screen and takes every tap.
void BuildTitleArt(Widget& canvas);

}  // namespace sky

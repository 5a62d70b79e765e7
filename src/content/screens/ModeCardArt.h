#pragma once

#include "content/screens/kit/Kit.h"
#include "gameplay/catalogue/Catalogue.h"

namespace sky {

inline constexpr Vec2 MODE_ART_SIZE{396, 396};
inline constexpr float MODE_ART_RADIUS = 22;

/// The picture on a mode's card: a car over a painted scene.
Widget& BuildModeCardArt(Widget& card, ModeData::ModeType mode, Place place);

}  // namespace sky

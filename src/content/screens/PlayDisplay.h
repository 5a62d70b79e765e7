#pragma once

#include "platform/widgets/RectTransform.h"

namespace sky {

class UIGamePlayManager;

// The heads-up display of each mode, on a canvas of its own. The scene must have its "playerCamera" and its
// "vehicleCamera" by then.
UIGamePlayManager& BuildRampDisplay(GameObject& root);
UIGamePlayManager& BuildJumpDisplay(GameObject& root);
UIGamePlayManager& BuildSpecialCityDisplay(GameObject& root);

/// The steering and the pedals alone.
void BuildDrivingControls(Widget& panel);
/// What all three have: the controls for walking and driving, the pause and repair buttons. Returns the bar along the
/// top, which shows from the first `Play` on.
Widget& BuildPlayControls(UIGamePlayManager& display);
/// The skip button and the character chooser, for a mode whose levels start with a fly-over.
void BuildPreviewPanels(UIGamePlayManager& display);

}  // namespace sky

#pragma once

#include "platform/widgets/RectTransform.h"

// The screens that show over a play scene. Those that an MREC stands beside keep to the middle 820 units and the
// left, or stay below it.
namespace sky {

class UIInstance;

/// Builds them all under the safe area and fills their fields of `ui`.
void BuildPlayOverlays(Widget& safeArea, UIInstance& ui);

/// The fail screen of the scene "GamePlay", on a canvas of its own.
void BuildLevelFailScreen(GameObject& sceneRoot);

// The shares of `BuildPlayOverlays`.
void BuildResultScreens(Widget& safeArea, UIInstance& ui);
void BuildPrizeScreens(Widget& safeArea, UIInstance& ui);

}  // namespace sky

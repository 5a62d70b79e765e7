#pragma once

#include "platform/widgets/RectTransform.h"

namespace sky {

class AdsSplash;
class AdsSplashController;
class InAppUpdate;

/// Over the menus, and under the ad toast and every ad.
inline constexpr int SPLASH_SORT_ORDER = 200;

/// The panel beside the opening MREC, wired to its splash: the brand chooser, or the year picker.
void BuildLaunchPanel(Widget& canvas, AdsSplashController& splash);
void BuildLaunchPanel(Widget& canvas, AdsSplash& splash);

/// On a canvas of its own, just over the splash.
InAppUpdate& BuildUpdatePanel(GameObject& sceneRoot);

}  // namespace sky

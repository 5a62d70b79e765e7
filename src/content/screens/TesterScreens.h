#pragma once

#include "platform/widgets/RectTransform.h"

namespace sky {

/// The tester's screen and the two older level menus that it leads to. In debug mode the main menu gets "btnTester",
/// which opens it.
void BuildTesterScreens(Widget& root, Widget& mainMenu);

/// In debug mode, lets the tester's switches hide and move these parts of a play display.
void AddTesterOverlay(Widget& topBar, Widget& carControls);

}  // namespace sky

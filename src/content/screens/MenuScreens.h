#pragma once

#include <string>

#include "content/screens/kit/Kit.h"

namespace sky {

class UIAnim;
class UIInstance;

/// The main menu, the mode screen, the level lists and the level detail, with the `MenuNavigator` on `ui`'s object.
/// Returns the main menu.
Widget& BuildMenuScreens(Widget& root, UIInstance& ui);

// For the files that build these screens.

/// A hidden screen on the cloudy backdrop, with a "backBtn" that leads to `back`, or to the main menu without one.
Widget& MenuScreen(Widget& root, std::string name, UIAnim* back = nullptr);
/// A hidden popup with a title.
Widget& MenuPopup(Widget& root, std::string name, Words title, Vec2 size);
/// Makes a tap hide the panel that the button is on, and then show `next` if there is one.
void LeadTo(Button& button, UIAnim* next);

}  // namespace sky

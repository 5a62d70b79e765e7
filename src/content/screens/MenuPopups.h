#pragma once

#include "content/screens/kit/Kit.h"

namespace sky {

class UIAnim;
class UIInstance;
struct ShellServices;

/// The settings and rate popups. Build them after the screens that they open over.
void BuildMenuPopups(Widget& root, UIInstance& ui, const ShellServices& services);

/// "btnSetting", which opens the settings. On a pause screen it hides that, and leaving the settings brings it back.
Button& SettingsButton(Widget& parent, Place place);

}  // namespace sky

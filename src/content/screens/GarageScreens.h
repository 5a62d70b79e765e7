#pragma once

#include "platform/widgets/RectTransform.h"

namespace sky {

class GaraController;
class UIInstance;

/// The garage, which becomes `ui.UIGara`, and the customise screen. The garage's play and unlock-by-progress buttons
/// lead to `ui.UISelectMode`. Its `btnBack` only hides it: the caller wires what shows next.
GaraController& BuildGarageScreens(Widget& root, UIInstance& ui);

}  // namespace sky

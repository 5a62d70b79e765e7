#pragma once

#include "platform/widgets/RectTransform.h"

namespace sky {

class LevelSelectionController;
class UIInstance;

/// The season and jump level lists and the level detail. They lead back to `ui.UISelectMode`.
void BuildLevelLists(Widget& root, UIInstance& ui);
/// The grid of the older single list.
LevelSelectionController& BuildLegacyLevelGrid(Widget& root);

}  // namespace sky

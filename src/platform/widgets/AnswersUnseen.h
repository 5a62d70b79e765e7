#pragma once

#include "platform/widgets/RectTransform.h"

namespace sky {

/// Beside a `CanvasGroup`: the controls under it go on answering when its alpha is 0.
class AnswersUnseen final : public WidgetComponent {};

}  // namespace sky

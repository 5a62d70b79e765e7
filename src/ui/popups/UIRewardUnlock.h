#pragma once

#include "framework/UIAnim.h"

namespace sky {

class Image;
struct CarItemData;

/// Announces something that a win unlocked. The flow goes on when its close button has called `Hide`.
class UIRewardUnlockPopup : public Component {
 public:
  Ref<UIAnim> _uiAnim;

  void Show(Action OnShowStart, Action OnShowComplete, Action OnHideComplete) {
    _uiAnim->Show(std::move(OnShowStart), std::move(OnShowComplete), std::move(OnHideComplete));
  }
  void Hide() { _uiAnim->Hide(); }
};

class UIRewardUnlockCarController : public UIRewardUnlockPopup {
 public:
  Ref<Image> carAva;

  void Init(const CarItemData& carData);
};

class UIRewardUnlockModeController : public UIRewardUnlockPopup {};

}  // namespace sky

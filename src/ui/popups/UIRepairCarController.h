#pragma once

#include "platform/core/Component.h"

namespace sky {

class Button;
class CanvasGroupController;
class Text;
class UIAnim;

/// Offers to repair the car for coins or for an ad. Declining hands over to the mode's manager.
class UIRepairCarController : public Component {
 public:
  Ref<UIAnim> uiAnim;
  Ref<Button> btnCash, btnAds, btnClose;
  Ref<Text> priceTxt;
  /// On the not-enough-coins notice.
  Ref<CanvasGroupController> _canvasGroupController;

  void Show();
  /// Nothing happens outside `Play`.
  void ShowInPlay();
  /// For the display's repair button and the delayed offer, by which time the car may have been repaired.
  void ShowIfDamaged();
  void Hide();

  void ActionCash();
  void ActionAds();
  void ActionClose();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetPriceText();
  void ActiveBtnClose();
  void ShowToastNotEnoguhMoney();

  TaskHandle _tweenActiveBtnClose;
};

}  // namespace sky

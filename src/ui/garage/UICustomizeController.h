#pragma once

#include "framework/UIAnim.h"
#include "platform/core/Color.h"

namespace sky {

class Button;
class CarColorController;
class CarWheelChangeController;
class ColorPicker;
class GaraBuyItemController;
class Text;
struct BaseItemData;

/// Repaints the showroom's car and changes its wheels. Both are previews until they are paid for, and Back undoes them.
class UICustomizeController : public Component {
 public:
  Ref<UIAnim> uiAnim;
  Ref<UIAnim> uiGara;
  Ref<UIAnim> uiBot;  ///< the bar with the paint and wheel buttons
  Ref<UIAnim> uiPaint;
  Ref<UIAnim> uiWheel;
  Ref<UIAnim> uiConfirm;
  Ref<ColorPicker> colorPicker;
  Ref<GaraBuyItemController> buyController;
  Ref<Button> btnApply, btnNo, btnYes, btnBack, btnPaint, btnWheel;
  Ref<Text> txtNotEnoughtCoin;

  void ActionBtnPaint();
  void ActionBtnWheel();
  void ActionBtnBack();
  void ApplyPaintCar() { uiConfirm->Show(); }
  void BtnYesAction();
  void BtnNoAction() { uiConfirm->Hide(); }
  void OnPickerColorChanged(Color color);
  void OnWheelSelect(const BaseItemData& wheel);
  void OnUIPaintAnimChanged(UIAnimStatus status);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SayNotEnoughCoins();

  Ref<CarColorController> _carColorController;
  Ref<CarWheelChangeController> _carWheelChanger;
  Tween notice;
};

}  // namespace sky

#pragma once

#include "platform/widgets/Control.h"

namespace sky {

/// A value from left to right.
class Slider final : public Control {
 public:
  /// The fill's right anchor and the handle's anchors follow the value, within their parents. Either may be empty.
  Ref<RectTransform> fill, handle;
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  /// A progress bar: it only shows its value, and lets taps through.
  bool isReadOnly = false;

  float Value() const { return value; }
  /// Clamps it to the range, and raises `onValueChanged` when that changes it.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

  bool TakesTaps() const override { return !isReadOnly; }

  Event<float> onValueChanged;

 private:
  void OnEnable() override;
  void OnPointerDown(const Pointer& pointer) override { OnPointerMove(pointer); }
  void OnPointerMove(const Pointer& pointer) override;
  bool KeepsDrags() const override { return true; }

  float value = 0;
};

}  // namespace sky

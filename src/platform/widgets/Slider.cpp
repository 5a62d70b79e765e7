/*
 * Turns a pointer's place into a value, and the value into anchors for the fill and the handle.
 * Both ways pass through `SetValueWithoutNotify`; only `SetValue` raises the event.
 */
#include "platform/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace sky {

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  // Compares the stored values, so a drag within one whole number raises nothing.
  if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  // Rounds before limiting, so that rounding cannot leave the range: with a maximum of 2.5, 2.5
  // becomes 3 and then 2.5 again.
  value = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
  const float share = NormalizedValue();
  if (fill) fill->SetAnchorMax({share, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void Slider::OnEnable() {
  Control::OnEnable();
  // Takes in a range or parts that were set after the value.
  SetValueWithoutNotify(value);
}

void Slider::OnPointerMove(const Pointer& pointer) {
  // The handle's anchors are shares of its parent, so the pointer is measured there too.
  const RectTransform& track = handle ? *handle->ParentRect() : GetRectTransform();
  const Rect rect = track.GetRect();
  SetValue(
      Lerp(minValue, maxValue, InverseLerp(rect.position.x, rect.Max().x, track.ScreenToLocal(pointer.position).x)));
}

}  // namespace sky

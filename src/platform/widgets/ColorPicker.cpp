/*
 * Keeps hue, saturation and value beside the colour, because grey and black can't give them back.
 * Slider, shade area and SetColor all end in Show, which updates the looks and reports a change.
 */
#include "platform/widgets/ColorPicker.h"

#include <algorithm>
#include <utility>

#include "platform/widgets/Image.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/Slider.h"

namespace sky {

Color FromHsv(float hue, float saturation, float value) {
  // At hue 0 the three terms become 2, 0 and 0 before the clamp, which is red.
  const Vec3 pure = glm::clamp(glm::abs(glm::fract(hue + Vec3(0, 2, 1) / 3.0f) * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
  const Vec3 rgb = Lerp(Vec3(1), pure, saturation) * value;
  return {rgb.r, rgb.g, rgb.b, 1};
}

void ColorPicker::SetColor(Color value) {
  const auto [r, g, b, alpha] = value;
  const float max = std::max({r, g, b});
  const float range = max - std::min({r, g, b});
  if (range > 0) {
    // For (1, 0, 0.5) this is -0.5, and fract wraps -1/12 to 11/12. Greys skip it and keep the
    // last hue.
    const float sixths = max == r ? (g - b) / range : max == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    hue = glm::fract(sixths / 6);
  }
  // Black keeps the last saturation.
  shade = {max > 0 ? range / max : shade.x, max};
  Show(value.WithAlpha(1));
}

void ColorPicker::Awake() {
  hueSlider->onValueChanged.Subscribe(this, [this](float value) {
    hue = value;
    Show(FromHsv(hue, shade.x, shade.y));
  });
  const auto pickShade = [this](const Pointer& pointer) {
    const RectTransform& area = shadeArea->GetRectTransform();
    shade = glm::clamp((area.ScreenToLocal(pointer.position) - area.GetRect().position) / area.Size(), 0.0f, 1.0f);
    Show(FromHsv(hue, shade.x, shade.y));
  };
  shadeArea->onDown.Subscribe(this, pickShade);
  shadeArea->onDrag.Subscribe(this, pickShade);
  Show(color);
}

void ColorPicker::Show(Color value) {
  // Without notifying, or the slider would call Show again.
  hueSlider->SetValueWithoutNotify(hue);
  shadeHandle->SetAnchors(shade, shade);
  if (hueImage) hueImage->SetColor(FromHsv(hue, 1, 1));
  if (preview) preview->SetColor(value);
  if (std::exchange(color, value) != value) onColorChanged.Raise(value);
}

}  // namespace sky

#pragma once

#include "platform/core/Color.h"
#include "platform/widgets/RectTransform.h"

namespace sky {

class DragArea;
class Image;
class Slider;

/// Each part 0 to 1.
Color FromHsv(float hue, float saturation, float value);

/// Picks an opaque colour with a hue slider and a square of shades: saturation to the right, brightness upward.
class ColorPicker final : public WidgetComponent {
 public:
  Ref<Slider> hueSlider;
  Ref<DragArea> shadeArea;
  /// Anchored in the square at the chosen shade.
  Ref<RectTransform> shadeHandle;
  /// Tinted with the pure hue, and with the chosen colour. Either may be empty.
  Ref<Image> hueImage, preview;

  Color GetColor() const { return color; }
  /// Raises `onColorChanged` when that changes it.
  void SetColor(Color value);

  Event<Color> onColorChanged;

 private:
  void Awake() override;
  void Show(Color value);

  Color color;
  // Kept beside the colour, since a grey has no hue and black has no saturation.
  float hue = 0;
  Vec2 shade{0, 1};
};

}  // namespace sky

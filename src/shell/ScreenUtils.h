#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class CanvasScaler;
class RectTransform;

/// Sits on the UI root and fits its scaler to the screen's shape whenever that changes.
class ScreenUtils : public Component {
 public:
  enum class ScreenOrientation { Portrait, Landscape };

  struct DeviceScreenRatioScale {
    std::string name;
    Int2 ratio;
    float scale = 0;  ///< 0 matches the canvas's width, 1 its height

    float RatioScale() const { return static_cast<float>(ratio.x) / static_cast<float>(ratio.y) + 1e-17f; }
  };

  struct UIScreenRect {
    Vec2 size;
    Vec2 position;
    Vec2 ratio;  ///< in lowest terms, the long side first
  };

  static inline RunLocal<ScreenOrientation> currentOrientation{ScreenOrientation::Portrait};
  static inline RunLocal<UIScreenRect> uiScreenRect;

  Ref<RectTransform> uiRectTransform;
  Ref<CanvasScaler> canvasScaler;
  /// From the narrowest to the widest. An empty table leaves the scaler alone.
  std::vector<DeviceScreenRatioScale> deviceScreenRatioScales;
  Event<Vec2> onSizeChanged;
  /// One of these is raised, with the scale that suits screens of about 12:9, 15:9, 18:9 or 21:9.
  Event<float> is129, is159, is189, is219;
  Rect uiRect;
  float screenRatio = 1.78f;  ///< the long side over the short one

  /// For content: gives an empty table the usual four rows, and names every row after its ratio.
  void OnValidate();
  void UpdateUIScreenRect();
  void CheckScaleRatio();
  /// The greatest common divisor.
  static int Factor(int a, int b);

 private:
  void Awake() override;
  void LateUpdate() override;

  const DeviceScreenRatioScale& ChooseRow() const;
};

}  // namespace sky

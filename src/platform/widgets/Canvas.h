#pragma once

#include <optional>

#include "platform/widgets/RectTransform.h"

namespace sky {

class Camera;

/// The top of a tree of widgets, in any scene. Its rectangle is the screen, and it is drawn over the 3D view.
/// A canvas inside another keeps its own rectangle, and only lifts its widgets to its sort order and out of any mask.
class Canvas final : public WidgetComponent {
 public:
  /// Higher is drawn later and tapped first. Among equals, the one enabled last is on top.
  int sortOrder = 0;
  /// The camera that the canvas belongs with. It does not change how the canvas is drawn.
  Ref<Camera> worldCamera;

  /// Fits every canvas to the screen, if that changed, and applies the layout rules that are due.
  static void RefreshAll();

  bool IsRoot() const;
  /// Pixels per unit.
  float ScaleFactor() const;
  /// Done by itself when the screen or the scaler changes.
  void FitToScreen();

 private:
  void OnAdded() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// Scales its canvas with the screen. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
 public:
  static constexpr Vec2 REFERENCE_SIZE{1920, 1080};

  /// 0 keeps the canvas as wide as the reference and 1 as high.
  /// Until it is set, it is whichever of the two leaves the canvas at least the reference size.
  float MatchWidthOrHeight() const;
  void SetMatchWidthOrHeight(float value);

  /// Pixels per unit on the present screen.
  float Scale() const;

 private:
  void OnAdded() override;

  std::optional<float> match;
};

/// Fades and switches off everything at and under its object.
class CanvasGroup final : public WidgetComponent {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Clamp01(value); }

  /// When false the controls answer nothing, but still cover what lies under them.
  bool interactable = true;
  /// When false, taps go through to what lies under the group.
  bool takesTaps = true;

 private:
  float alpha = 1;
};

/// Cuts everything under its object to its rectangle, for drawing and for taps.
class RectMask final : public WidgetComponent {};

}  // namespace sky

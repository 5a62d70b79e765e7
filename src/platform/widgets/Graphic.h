#pragma once

#include "platform/core/Color.h"
#include "platform/widgets/RectTransform.h"

namespace sky {

class QuadWriter;

/// Something drawn in a rectangle. Parents are drawn before children, and children in their order.
class Graphic : public WidgetComponent {
 public:
  /// Whether it covers what lies under it. The tap goes to the nearest `Control` at or above it, if there is one.
  /// A control takes taps in its own rectangle without this.
  bool takesTaps = false;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// Called only in frames that are drawn.
  virtual void Draw(QuadWriter& out) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color;
};

}  // namespace sky

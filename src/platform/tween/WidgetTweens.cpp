/*
 * Tweens widget properties by handing getters and setters to `Tweens::To`, which reads the start
 * value when the tween starts and sets the property at each step. The widget is the tween's
 * target, so the tween ends with it and the pointers bound here are not used after that.
 */
#include "platform/tween/WidgetTweens.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"

namespace sky::Tweens {
namespace {

// `Value` is deduced from the getter, the setter and `end` at once, so the three must agree
// exactly on the type.
template <class Target, class Value>
Tween ToProperty(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), Value end, float duration) {
  return To(target, std::bind_front(get, &target), std::bind_front(set, &target), end, duration);
}

/// Leaves the other axis free for another tween.
Tween AnchorAxis(RectTransform& target, int axis, float end, float duration) {
  const auto get = [&target, axis] { return target.AnchoredPosition()[axis]; };
  const auto set = [&target, axis](float value) {
    // Read again at each step: a position kept from the start would undo what a tween of the other
    // axis has done since.
    Vec2 position = target.AnchoredPosition();
    position[axis] = value;
    target.SetAnchoredPosition(position);
  };
  return To(target, get, set, end, duration);
}

}  // namespace

Tween AnchorPos(RectTransform& target, Vec2 anchoredPosition, float duration) {
  return ToProperty(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, anchoredPosition,
                    duration);
}

Tween AnchorPosX(RectTransform& target, float x, float duration) { return AnchorAxis(target, 0, x, duration); }
Tween AnchorPosY(RectTransform& target, float y, float duration) { return AnchorAxis(target, 1, y, duration); }

Tween Fade(CanvasGroup& target, float alpha, float duration) {
  return ToProperty(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Fade(Graphic& target, float alpha, float duration) {
  return ToProperty(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Fill(Image& target, float fillAmount, float duration) {
  return ToProperty(target, &Image::FillAmount, &Image::SetFillAmount, fillAmount, duration);
}

Tween SliderValue(Slider& target, float value, float duration) {
  return ToProperty(target, &Slider::Value, &Slider::SetValue, value, duration);
}

}  // namespace sky::Tweens

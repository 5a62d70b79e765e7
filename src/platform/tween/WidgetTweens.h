#pragma once

#include "platform/core/Color.h"
#include "platform/tween/Tween.h"

namespace sky {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

/// Each of these belongs to the widget that it changes: `Tweens::Kill(*image)` stops the image's fade and fill.
namespace Tweens {

Tween AnchorPos(RectTransform& target, Vec2 anchoredPosition, float duration);
Tween AnchorPosX(RectTransform& target, float x, float duration);
Tween AnchorPosY(RectTransform& target, float y, float duration);

Tween Fade(CanvasGroup& target, float alpha, float duration);
/// Of an image or a text.
Tween Fade(Graphic& target, float alpha, float duration);
Tween Fill(Image& target, float fillAmount, float duration);
Tween SliderValue(Slider& target, float value, float duration);

}  // namespace Tweens
}  // namespace sky

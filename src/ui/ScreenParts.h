#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/tween/Ease.h"

// Small pieces that several screens share.
namespace sky {

class Button;
class CanvasGroup;
class RectTransform;
class Text;
class UIAnim;

/// Whether the UI is still being set up, when every panel is enabled once and must skip its opening work.
bool IsUISettingUp();

/// Removes what `owner` bound to the buttons.
void Unbind(const Component& owner, std::initializer_list<Ref<Button>> buttons);

void SetShown(bool isShown, std::initializer_list<Ref<Button>> buttons);
void SetAnchoredX(RectTransform& rect, float x);

/// Hides one panel and shows the other, even if quick taps find that one still on its way out.
void SwitchPanels(UIAnim& from, UIAnim& to);

/// Two seconds of unscaled time later, asks for the MREC that stands beside result and revive screens, unless the
/// player is by then driving again or on the way out of the level.
void ShowMrecSoon(Component& screen);

namespace TextExtension {

/// Counts the text from one number to the other on game time, and ends with a punch. Nothing happens without a
/// target. `format` is "#0", or has as many zeros after a point as there are to be decimals.
void DONumber(const Ref<Text>& target, double startValue, double endValue, float duration, std::string_view format,
              Action actionOnDone = {});
inline void DONumber(const Ref<Text>& target, double startValue, double endValue, Action actionOnDone = {}) {
  DONumber(target, startValue, endValue, 0.5f, "#0", std::move(actionOnDone));
}

}  // namespace TextExtension

class CanvasGroupController : public Component {
 public:
  Ref<CanvasGroup> group;

  /// Always linear, whatever `easeType` says.
  void DoFadeAlpha(float startValue, float endValue, float duration, Ease easeType = Ease::Linear, bool isLoop = false);
};

/// One row of a result screen.
class RewardItemController : public Component {
 public:
  Ref<Text> title;
  Ref<Text> reward;

  void SetReward(std::string_view titleText, int amount);
};

}  // namespace sky

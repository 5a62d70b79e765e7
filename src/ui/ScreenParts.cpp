/*
 * Helpers that screens call to handle buttons, swap panels, time an ad and animate numbers or
 * fades. Conditions such as the game state or a panel's animation status are read at the moment of
 * use instead of being stored. The number and fade animations first end earlier tweens on the same
 * widget.
 */
#include "ui/ScreenParts.h"

#include "ads/AdsManager.h"
#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "platform/core/Format.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "shell/UILoading.h"
#include "ui/UIInstance.h"
#include "ui/popups/UIRewardUnlock.h"

namespace sky {
namespace {

constexpr float MREC_DELAY = 2;  // seconds

bool HasRoomForMrec() {
  const GameState state = GameStateManager::CurrentState();
  if (state != GameState::Complete && state != GameState::ReviceContinue && state != GameState::GameOver) return false;
  return !UILoading::IsUp() && UIInstance::instance->uiRewardUnlockMode->_uiAnim->Status() == UIAnimStatus::IsHide;
}

}  // namespace

bool IsUISettingUp() { return GameStateManager::CurrentState() == GameState::None; }

void Unbind(const Component& owner, std::initializer_list<Ref<Button>> buttons) {
  for (const Ref<Button>& button : buttons) {
    // Empty references are skipped here, unlike in SetShown, which needs every button present.
    if (button) button->onClick.Unsubscribe(&owner);
  }
}

void SetShown(bool isShown, std::initializer_list<Ref<Button>> buttons) {
  for (const Ref<Button>& button : buttons) button->GetObject().SetActive(isShown);
}

void SetAnchoredX(RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }

void SwitchPanels(UIAnim& from, UIAnim& to) {
  from.Hide();
  // A panel still closing is brought to its end first, so that its closing animation does not run
  // on against the opening one.
  if (to.Status() == UIAnimStatus::IsHiding) to.CompleteAnimation();
  to.Show();
}

void ShowMrecSoon(Component& screen) {
  screen.DelayUnscaled(MREC_DELAY, [] {
    // The room is checked when the delay runs out, not when it starts, because the state may have
    // changed in between.
    if (HasRoomForMrec()) AdsManager::ShowMrec(BannerPos::RightCenter, {-10, 50});
  });
}

void TextExtension::DONumber(const Ref<Text>& target, double startValue, double endValue, float duration,
                             std::string_view format, Action actionOnDone) {
  if (!target) return;
  Text& text = *target;
  // The text goes before its transform because the handler at the end of a count starts a scale
  // tween on that transform.
  Tweens::Complete(text);
  Tweens::Complete(text.GetTransform());

  const size_t point = format.find('.');
  // "#0.00" has its point at 2 and a length of 5, so 5 - 2 - 1 gives two decimals.
  const int decimals = point == format.npos ? 0 : static_cast<int>(format.size() - point - 1);
  const auto show = [&text, startValue, endValue, decimals](float t) {
    text.SetText(FixedText(startValue + (endValue - startValue) * t, decimals));
  };
  const auto settle = [&text, done = std::move(actionOnDone)] {
    Tweens::Scale(text.GetTransform(), 1, 0.25f).SetEase(Ease::OutCubic).OnComplete(done);
  };
  // After the count the text swells to 1.1 and settles back to 1, so actionOnDone runs 0.375 s
  // later than `duration` suggests.
  Tweens::Value(text, 0, 1, duration, show).OnComplete([&text, settle] {
    Tweens::Scale(text.GetTransform(), 1.1f, 0.125f).SetEase(Ease::InCubic).OnComplete(settle);
  });
}

void CanvasGroupController::DoFadeAlpha(float startValue, float endValue, float duration, Ease, bool isLoop) {
  // A looping fade has no end of its own, so it must be killed before a new one sets the alpha.
  Tweens::Kill(*group);
  group->SetAlpha(startValue);
  Tweens::Fade(*group, endValue, duration).SetEase(Ease::Linear).SetLoops(isLoop ? LOOP_FOREVER : 1);
}

void RewardItemController::SetReward(std::string_view titleText, int amount) {
  title->SetText(titleText);
  reward->SetText(std::to_string(amount));
}

}  // namespace sky

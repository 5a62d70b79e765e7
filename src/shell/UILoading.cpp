/*
 * Drives one panel and one bar through the shared instance. Show prepares the picture and text,
 * then either fills at once, if the panel is already up, or stores the fill until the panel has
 * arrived. SetProcess runs a single fill at a time, and Hide completes the bar before the panel
 * leaves.
 */
#include "shell/UILoading.h"

#include "framework/UIAnim.h"
#include "platform/core/Random.h"
#include "platform/localization/Localization.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace sky {
namespace {

constexpr float LAST_FILL_SECONDS = 0.5f;

}  // namespace

void UILoading::Show(Action onDone, float value, std::string status) {
  if (!instance) return;
  UILoading& screen = *instance;
  // The counter is kept outside the instance, so a new loading screen continues the sequence; the
  // remainder wraps it round the list.
  if (!screen.sprites.empty()) screen.imageBackground->SetSprite(screen.sprites[*indexSprite % screen.sprites.size()]);
  ++*indexSprite;
  screen.StopFilling();
  screen.imageFill->SetFillAmount(0);
  // Resolved now so that the later SetProcess receives this text; an empty one would make it pick
  // another tip.
  if (status.empty()) status = TipTrick();
  screen.status->SetText(status);

  UIAnim& panel = *screen.anim;
  if (panel.Status() == UIAnimStatus::IsHiding) panel.CompleteAnimation();
  if (panel.Status() == UIAnimStatus::IsShow) return SetProcess(std::move(onDone), value, std::move(status));
  if (screen.fillOnceShown && panel.Status() == UIAnimStatus::IsShowing) {
    onDone = [earlier = std::move(screen.fillOnceShown->onDone), later = std::move(onDone)] {
      CallIfSet(earlier);
      CallIfSet(later);
    };
  }
  // Stored before the panel is shown, because the arrival callback takes its work from here.
  screen.fillOnceShown = Fill{std::move(onDone), value, std::move(status)};
  if (panel.Status() == UIAnimStatus::IsHide) {
    panel.Show({}, screen.WhileAlive([&screen] {
      // Taking the fill out first leaves nothing behind for a later arrival, and one that Hide has
      // cleared does nothing.
      if (auto fill = std::exchange(screen.fillOnceShown, std::nullopt)) {
        SetProcess(std::move(fill->onDone), fill->value, std::move(fill->status));
      }
    }));
  }
}

void UILoading::SetProcess(Action onDone, float value, std::string status) {
  if (!instance) return;
  instance->StopFilling();
  instance->status->SetText(status.empty() ? TipTrick() : status);
  Tweens::Fill(*instance->imageFill, value, value).SetEase(Ease::Linear).OnComplete(std::move(onDone));
}

void UILoading::Hide() {
  if (!instance || instance->anim->Status() == UIAnimStatus::IsHide) return;
  instance->StopFilling();
  // Or the panel's arrival would replace the fill that is to take it away.
  instance->fillOnceShown.reset();
  const auto leave = instance->WhileAlive([panel = instance->anim] { panel->Hide(); });
  // A full bar has nothing left to fill, so the panel leaves without the half second's wait.
  if (instance->imageFill->FillAmount() == 1) return leave();
  Tweens::Fill(*instance->imageFill, 1, LAST_FILL_SECONDS).OnComplete(leave);
}

bool UILoading::IsUp() { return instance && instance->anim->Status() != UIAnimStatus::IsHide; }

std::string UILoading::TipTrick() {
  if (!instance || instance->tipTricks.empty()) return "Loading... please wait!";
  const std::string& tip = Random::Game().Pick(instance->tipTricks);
  return Localization::HasKey(tip) ? Localization::Translate(tip) : tip;
}

void UILoading::Awake() {
  instance = this;
  if (!anim) anim = Get<UIAnim>();
}

void UILoading::OnDisable() {
  if (imageBackground && imageBackground->GetSprite()) imageBackground->GetSprite()->Unload();
}

void UILoading::StopFilling() {
  StopAllRoutines();
  Tweens::Kill(*imageFill);
}

}  // namespace sky

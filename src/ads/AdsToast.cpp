/*
 * Shows a message with an optional picture and a progress bar, and hides them again. The static
 * calls work on the one registered instance; Show() picks picture and text, Present() puts them on
 * screen, and a tween of loadingSlider doubles as the timer that leads to Hide() and HideNow().
 * Showing, updating and hiding share that slider, so the running tween is killed before another
 * starts.
 */
#include "ads/AdsToast.h"

#include "framework/GameStateManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Format.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace sky {
namespace {

constexpr float HIDE_SECONDS = 0.25f;

/// The list must not be empty.
const std::string& TakeNext(const std::vector<std::string>& list, int& index) {
  // Wraps before reading, so the index may rest at the list's size: with two entries the calls
  // read 0, then 1, then 2 wraps to 0.
  index %= static_cast<int>(list.size());
  return list[index++];
}

/// Logs the operation, or that there is no toast to carry it out.
bool CanDo(std::string_view operation) {
  AdsToast::instance ? Log::Info(operation) : Log::Warning("AdsToast NULL");
  return static_cast<bool>(AdsToast::instance);
}

}  // namespace

void AdsToast::Awake() {
  // A second ad manager destroys itself and its toast, which must not take the first one's place.
  if (!instance) instance = this;
  content->SetActive(false);
  loadingSlider->SetValue(0);
}

void AdsToast::OnValidate() {
  // Reads the front entries without moving the indexes, so the rotation in Show() is not advanced.
  if (!loadingSpriteInReoucesFolder.empty())
    loadingImage->SetSprite(Assets<Sprite>::Load(loadingSpriteInReoucesFolder.front()));
  if (!messages.empty()) message->SetText(messages.front());
  FitPicture();
}

void AdsToast::ShowNotice(const std::string& message, float durationAutoHide) {
  if (CanDo("AdsToast ShowNotice")) instance->Show(message, durationAutoHide, false);
}

void AdsToast::ShowLoading(const std::string& message, float durationAutoHide) {
  if (CanDo("AdsToast ShowLoading")) instance->Show(message, durationAutoHide, true);
}

void AdsToast::HideLoading() {
  if (CanDo("AdsToast HideLoading")) instance->Hide(HIDE_SECONDS);
}

void AdsToast::SetUpdate(const std::string& message, float process, float durationTime, bool showLoadingImage) {
  if (!instance) return;
  instance->Present(message, showLoadingImage);
  Tweens::SliderValue(*instance->loadingSlider, process, durationTime);
}

void AdsToast::Show(std::string text, float durationAutoHide, bool showLoadingImage) {
  if (showLoadingImage && !loadingSpriteInReoucesFolder.empty()) {
    loadingImage->SetSprite(Assets<Sprite>::Load(TakeNext(loadingSpriteInReoucesFolder, loadingSpriteIndex)));
  }
  // Comes after SetSprite, as the ratio is taken from the picture now in place.
  FitPicture();
  // If the entry taken is itself empty, messageDefault steps in below.
  if (text.empty() && !messages.empty()) text = TakeNext(messages, messageIndex);
  Present(text.empty() ? messageDefault : text, showLoadingImage);
  // No ad restarts the clock of a paused game, so there the notice would stay for good.
  Tweens::SliderValue(*loadingSlider, 1, durationAutoHide)
      .SetUnscaled(GameStateManager::CurrentState() == GameState::Pause)
      .OnComplete(WhileAlive([this] { Hide(HIDE_SECONDS); }));
}

void AdsToast::FitPicture() {
  if (const SpritePtr& picture = loadingImage->GetSprite()) aspectRatioFitter->SetAspectRatio(picture->AspectRatio());
}

void AdsToast::Present(const std::string& text, bool showLoadingImage) {
  loadingObject->SetActive(showLoadingImage);
  message->SetText(isToUpperCase ? ToUpper(text) : text);
  content->SetActive(true);
  // Callers start their own tween after Present() returns; started earlier, it would be killed
  // here.
  Tweens::Kill(*loadingSlider);
}

void AdsToast::Hide(float durationTime) {
  Tweens::Kill(*loadingSlider);
  // The timer of Show() ends at 1, so its toast vanishes at once. Hidden early, say at 0.4, the
  // bar first runs to 1 over durationTime.
  if (loadingSlider->Value() >= 1) return HideNow();
  Tweens::SliderValue(*loadingSlider, 1, durationTime).SetUnscaled().OnComplete(WhileAlive([this] { HideNow(); }));
}

void AdsToast::HideNow() {
  // Back to 0, or the next Hide() could take the bar for full.
  loadingSlider->SetValue(0);
  loadingObject->SetActive(false);
  content->SetActive(false);
}

}  // namespace sky

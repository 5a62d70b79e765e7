/*
 * Turns an MREC into a panel whose close button appears only after a countdown. CheckToShow stores
 * the request and starts Show, which fades the panel in, loads a view if none is ready, then
 * starts the countdown and pauses the app. Close hides the ad, fades the panel out, resumes the
 * app and answers the caller.
 */
#include "ads/AdmobMrecInter.h"

#include <cmath>
#include <utility>

#include "ads/AdsManager.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"

namespace sky {
namespace {

constexpr float FADE_IN = 0.25f;  // seconds
constexpr float FADE_OUT = 0.125f;
constexpr const char* LOADING_TEXT = "AD is loading...";
constexpr const char* THANKS_TEXT = "Thanks for watching";

}  // namespace

void AdmobMrecInter::Start() {
  content->GetObject().SetActive(false);
  closeButton->GetObject().SetActive(false);
  closeButton->onClick.Subscribe(this, &AdmobMrecInter::Close);
}

void AdmobMrecInter::CheckToShow(AdResult onSuccess, std::string placement, std::string item, int timeClose) {
  placementName = std::move(placement);
  itemName = std::move(item);
  timeEnableClose = timeClose;
  timeEnableCloseStatus->SetText(LOADING_TEXT);
  closeButton->GetObject().SetActive(false);
  onShowSuccess = std::move(onSuccess);
  StartRoutine(Show());
}

Routine AdmobMrecInter::Show() {
  isCountedDown = false;
  // Stops a fade-out left by Close, whose completion would hide the panel again.
  Tweens::Kill(*content);
  content->SetAlpha(0);
  content->GetObject().SetActive(true);
  Tweens::Fade(*content, 1, FADE_IN).SetUnscaled();
  if (isCanShowAd()) {
    co_await Seconds(FADE_IN);
  } else {
    // The callback is empty because the outcome is not consulted: the countdown follows a failure
    // or a time-out too.
    Routine load = IELoadAd({}, "", "default", "default", LOAD_TIME_OUT);
    co_await load;
  }
  ShowAdAndCountdownToClose();
  // ShowAd reports nothing without a view, so Show is set here as well; a repeat is dropped by
  // SetStatus.
  SetStatus(AdEvent::Show);
  AdsManager::PauseApp(true);
}

void AdmobMrecInter::ShowAdAndCountdownToClose() {
  timeEnableCloseStatus->SetText(LOADING_TEXT);
  ShowAd();
  countdown.Kill();
  const auto seconds = static_cast<float>(timeEnableClose);
  const auto showLeft = [this](float left) {
    const long whole = std::lround(left);
    // With 1.6 left this rounds to 2 and shows "2 seconds remaining"; at 1.4 it rounds to 1 and
    // shows the thanks.
    timeEnableCloseStatus->SetText(whole <= 1 ? THANKS_TEXT : std::to_string(whole) + " seconds remaining");
  };
  countdown = Tweens::Value(*this, seconds, 0, seconds, showLeft).SetEase(Ease::Linear).SetUnscaled();
  countdown.OnComplete([this] {
    isCountedDown = true;
    SetStatus(AdEvent::ShowSuccess);
    closeButton->GetObject().SetActive(true);
  });
}

void AdmobMrecInter::Close() {
  // Taken from the flag, not the status, since HideAd below sets the status to Close.
  const AdEvent outcome = isCountedDown ? AdEvent::ShowSuccess : AdEvent::Close;
  StopAllRoutines();
  countdown.Kill();
  HideAd();
  Tweens::Kill(*content);
  Tweens::Fade(*content, 0, FADE_OUT).SetUnscaled().OnComplete(WhileAlive([this, outcome] {
    AdsManager::PauseApp(false);
    CallIfSet(std::exchange(onShowSuccess, {}), outcome, adType);
    content->GetObject().SetActive(false);
  }));
}

}  // namespace sky

/*
 * Takes an app-open ad from its unit id through loading to showing and closing, with `_status` as
 * the one record of where it stands. WaitUntilShow runs set-up, load and show in that order, and
 * the load and the show each check the status before they act. The network's callbacks move the
 * status on, while the routines poll it frame by frame. The caller's callback waits in `onResult`
 * until Conclude hands it the outcome.
 */
#include "ads/AdmobAppOpen.h"

#include <utility>

#include "ads/AdUnitSupport.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "platform/core/Format.h"
#include "startup/UMP.h"

namespace sky {
namespace {

constexpr float SHOW_DELAY = 0.25f;  // seconds of real time, since the game may be paused

}  // namespace

void AdmobAppOpen::SetStatus(AdEvent value) {
  // An unchanged status is not reported to the manager again.
  if (std::exchange(_status, value) == value) return;
  AdsManager::SetStatus(AdType::AppOpen, value, placementName, itemName, mediation, appOpenAdUnitId);
}

void AdmobAppOpen::Conclude(AdEvent outcome) {
  SetStatus(outcome);
  // The slot is emptied before the call, so the callback gets this outcome once, and a new request
  // it makes can store its own callback without losing it.
  CallIfSet(std::exchange(onResult, {}), outcome, adType);
}

void AdmobAppOpen::DestroyAd() {
  if (OpenAd) std::exchange(OpenAd, nullptr)->Destroy();
}

Routine AdmobAppOpen::WaitUntilShow(AdResult result, std::string placement, std::string item, float timeOut) {
  // Answers before the fields below are written, so the running show keeps its own placement, item
  // and callback.
  if (IsShowUnderWay(_status)) co_return CallIfSet(result, AdEvent::ShowRequest, adType);
  placementName = placement;
  itemName = item;
  onResult = result;
  if (!isReady()) {
    // The unit id has to be set first, because DOLoadAd gives up on an empty one.
    co_await DOInitAd();
    co_await DOLoadAd();
    const LoadTimer timer(timeOut);
    const auto isLoading = [this] { return _status == AdEvent::LoadRequest; };
    bool hasTimedOut = false;
    const auto onTimeOut = [&](const std::string&) { hasTimedOut = true; };
    // If DOLoadAd returned without a request, for want of consent or a unit id, the status is not
    // LoadRequest and the wait ends at once. IEShowAd then answers ShowNotAvailable.
    co_await timer.DOWait(isLoading, onTimeOut);
    if (hasTimedOut) co_return Conclude(AdEvent::LoadTimeOut);
  }
  co_await IEShowAd(result, placement, item);
}

Routine AdmobAppOpen::DOInitAd() {
  appOpenAdUnitId = OrTestUnit(AdsManager::SettingsAds().AdmobIds().appOpenId().value_or(""), AdFormat::AppOpen);
  AdsManager::Log(TAG + "AppOpenAd: " + UnitIdText(appOpenAdUnitId));
  co_await NextFrame();
}

Routine AdmobAppOpen::DOLoadAd() {
  if (appOpenAdUnitId.empty()) co_return AdsManager::Log(TAG + "Load: adUnitId NULL or EMPTY --> return");
  if (_status == AdEvent::LoadRequest) co_return AdsManager::Log(TAG + "Load: is loading --> return");
  if (isReady()) co_return SetStatus(AdEvent::LoadAvaiable);
  // An ad still held here can no longer be shown, so it makes room for the next one.
  DestroyAd();
  if (!UMP::CanRequestAds()) co_return;

  SetStatus(AdEvent::LoadRequest);
  const double startTime = Time::UnscaledNow();
  const auto onAnswer = [this, startTime](std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
    if (IsShowUnderWay(_status)) return;  // an earlier load, which timed out
    const std::string request = TAG + "AdRequest: " + appOpenAdUnitId;
    const std::string time = " in " + FixedText(Time::UnscaledNow() - startTime, 2);
    if (!ad || error) {
      Log::Error(request + " with error: " + ErrorText(error) + time);
      return Conclude(AdEvent::LoadNotAvaiable);
    }
    OpenAd = std::move(ad);
    SetStatus(AdEvent::LoadAvaiable);
    AdsManager::Log(request + " loaded" + time);
  };
  MobileAds::Get().LoadFullScreen(AdFormat::AppOpen, TrimmedId(appOpenAdUnitId), WhileAlive(onAnswer));
}

Routine AdmobAppOpen::IEShowAd(AdResult result, std::string placement, std::string item) {
  if (_status == AdEvent::ShowRequest || IsShowUnderWay(_status)) {
    co_return CallIfSet(result, AdEvent::ShowRequest, adType);
  }
  placementName = std::move(placement);
  itemName = std::move(item);
  onResult = result;
  SetStatus(AdEvent::ShowRequest);
  if (!isReady()) {
    DestroyAd();
    co_return Conclude(AdEvent::ShowNotAvailable);
  }

  AdsManager::PauseApp(false);
  SetStatus(AdEvent::Show);
  // The local copy keeps the ad alive over the delay and while its own close handler drops OpenAd.
  const std::shared_ptr<FullScreenAd> ad = OpenAd;
  ad->onClosed.Subscribe(this, &AdmobAppOpen::OnClose);
  ad->onFailed.Subscribe(this, &AdmobAppOpen::OnShowFailed);
  ad->onImpression.Subscribe(this, &AdmobAppOpen::OnSuccess);
  ad->onPaid.Subscribe(this, &AdmobAppOpen::OnAdPaid);
  CallIfSet(result, AdEvent::Show, adType);
  co_await UnscaledSeconds(SHOW_DELAY);
  // The pause comes after the delay and is undone by OnClose or OnShowFailed, which also end the
  // loop below by moving the status on.
  AdsManager::PauseApp(true);
  ad->Show();
  while (IsShowUnderWay(_status)) co_await NextFrame();
}

void AdmobAppOpen::OnClose() {
  AdsManager::PauseApp(false);
  DestroyAd();
  Conclude(AdEvent::Close);
  // Close is reported first and None second, so the unit ends up idle.
  SetStatus(AdEvent::None);
}

void AdmobAppOpen::OnShowFailed(const AdError& error) {
  AdsManager::PauseApp(false);
  Log::Error(TAG + "OnShowFailed: " + appOpenAdUnitId + " with error: " + error.message);
  DestroyAd();
  Conclude(AdEvent::ShowFailed);
}

void AdmobAppOpen::OnAdPaid(const AdValue& value) {
  Log::Info(fmt::format("{} CurrencyCode: {} Value: {} Precision: {}", TAG, value.currencyCode, value.micros,
                        EnumName(value.precision)));
}

}  // namespace sky

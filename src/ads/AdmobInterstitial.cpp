/*
 * Loads one interstitial at a time and carries it through its show, reporting changes of status to
 * AdsManager. LoadAd sends the request and waits on _status, which the network's handler or the
 * time-out changes; ShowAd subscribes through Follow, pauses the app and waits on the same field
 * until the ad's events move it on. A load that finds a showable ad hands over to ShowAd, and a
 * show without one can start a load.
 */
#include "ads/AdmobInterstitial.h"

#include <utility>

#include "ads/AdUnitSupport.h"
#include "ads/AdsManager.h"
#include "platform/core/Format.h"

namespace sky {
namespace {

constexpr float HELD_AD_DELAY = 0.25f;  // seconds
constexpr float RELOAD_TIME_OUT = 8.6f;

}  // namespace

void AdmobInterstitial::SetStatus(AdEvent value) {
  // Only a real change is reported. The report carries the stored names, so Rename has to run
  // before it.
  if (std::exchange(_status, value) == value) return;
  AdsManager::SetStatus(adType, value, placementName, itemName, adMediation, adUnitId);
}

void AdmobInterstitial::Rename(const std::string& placement, const std::string& item) {
  if (!placement.empty()) placementName = placement;
  if (!item.empty()) itemName = item;
}

Routine AdmobInterstitial::LoadAd(AdResult result, std::string unitId, std::string placement, std::string item,
                                  float timeOut, bool destroyOnClose) {
  AdsManager::Log(TAG + "InterstitialAd Init");
  if (!unitId.empty()) adUnitId = unitId;
  Rename(placement, item);
  onCloseDestroyAd = destroyOnClose;
  // The result stays in this local; adUnitId, which the reports carry, is not changed by it.
  unitId = OrTestUnit(unitId, AdFormat::Interstitial);
  if (unitId.empty()) {
    Log::Error(TAG + "load FAILED: UnitId NULL or Empty --> RETURN!!!");
    co_return CallIfSet(result, AdEvent::LoadNotAvaiable, adType);
  }

  AdsManager::Log(TAG + "AdRequest: " + UnitIdText(unitId) + " timeOut: " + NumberText(timeOut));
  // Passing through LoadRequest makes a held ad's LoadAvaiable a change again, so it is reported
  // even if it was the last status.
  SetStatus(AdEvent::LoadRequest);
  if (isCanShowAd()) {
    SetStatus(AdEvent::LoadAvaiable);
    co_await ShowAd(result, placement, item, HELD_AD_DELAY, false);
    co_return;
  }
  DestroyAd();

  const LoadTimer timer(timeOut);
  // The network's answer or the time-out, whichever comes first.
  const auto answerOnce = [this, caller = std::make_shared<AdResult>(std::move(result))] {
    CallIfSet(std::exchange(*caller, {}), _status, adType);
  };
  // Captures copies because the answer can arrive after the time-out has ended this coroutine and
  // its locals.
  const auto onAnswer = [=, this](std::shared_ptr<FullScreenAd> loaded, const std::optional<AdError>& error) {
    if (!loaded || error) {
      Log::Error(TAG + "AdRequest loaded: ERROR: " + ErrorText(error) + " " + unitId + " in " + timer.Text());
      SetStatus(AdEvent::LoadNotAvaiable);
    } else {
      SetStatus(AdEvent::LoadAvaiable);
      ad = std::move(loaded);
      AdsManager::Log(TAG + "AdRequest: " + EnumName(_status) + " in " + timer.Text() +
                      " isCanShowAd: " + BoolText(isCanShowAd()));
    }
    answerOnce();
  };
  MobileAds::Get().LoadFullScreen(AdFormat::Interstitial, TrimmedId(unitId), WhileAlive(onAnswer));

  const auto isLoading = [this] { return _status == AdEvent::LoadRequest; };
  const auto onTimeOut = [&](const std::string& elapsed) {
    SetStatus(AdEvent::LoadTimeOut);
    Log::Error(TAG + "AdRequest: TIME OUT in " + elapsed);
    answerOnce();
  };
  co_await timer.DOWait(isLoading, onTimeOut);
}

Routine AdmobInterstitial::ShowAd(AdResult result, std::string placement, std::string item, float delayShow,
                                  bool autoReload) {
  if (!isCanShowAd()) {
    // The reload gets an empty callback, so the caller hears ShowNotAvailable and nothing about
    // the new load.
    if (autoReload) StartRoutine(LoadAd({}, adUnitId, placement, item, RELOAD_TIME_OUT, false));
    co_return CallIfSet(result, AdEvent::ShowNotAvailable, adType);
  }
  Rename(placement, item);
  SetStatus(AdEvent::Show);
  Follow(result);
  // This reference keeps the ad object alive through the delay and the show, even when DestroyAd
  // empties the member, as the close handler may.
  const std::shared_ptr<FullScreenAd> shown = ad;
  if (delayShow > 0) co_await Seconds(delayShow);
  AdsManager::PauseApp(true);
  shown->Show();
  while (IsShowUnderWay(_status)) co_await NextFrame();
}

void AdmobInterstitial::Follow(const AdResult& result) {
  const auto answer = [this, result](AdEvent event) {
    SetStatus(event);
    CallIfSet(result, event, adType);
  };
  ad->onOpened.Subscribe(this, [answer] { answer(AdEvent::ShowSuccess); });
  ad->onClosed.Subscribe(this, [this, answer] {
    AdsManager::PauseApp(false);
    answer(AdEvent::Close);
    if (onCloseDestroyAd) DestroyAd();
  });
  ad->onFailed.Subscribe(this, [this, answer](const AdError& error) {
    AdsManager::PauseApp(false);
    Log::Error(TAG + "AdRequest loaded: ERROR: " + error.message);
    answer(AdEvent::ShowFailed);
  });
  ad->onPaid.Subscribe(this, [this](const AdValue& value) {
    Log::Info(TAG + "OnAdPaid");
    AdsManager::LogImpressionData(AdMediation::ADMOB, value, adUnitId);
  });
}

void AdmobInterstitial::DestroyAd() try {
  // The member is emptied before Destroy runs, so a nested call finds nothing to destroy.
  if (ad) std::exchange(ad, nullptr)->Destroy();
} catch (const std::exception& error) {
  AdsManager::LogException(error);
}

void AdmobInterstitial::OnDestroy() {
  DestroyAd();
  AdsManager::LogWarning(TAG + "OnDestroy");
}

}  // namespace sky

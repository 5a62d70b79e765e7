/*
 * Keeps one MREC view through load, show, hide and destroy, with retries over a list of unit ids.
 * IELoadAd creates the view and waits on _status, while the view's events reach OnLoaded,
 * OnLoadFailed and OnPaid; the two load handlers share an Attempt with that wait. A loaded view is
 * shown or hidden according to AdsManager::IsShowMrecRequest, and a hidden one stays held for a
 * later ShowAd.
 */
#include "ads/AdmobMrec.h"

#include <utility>

#include "ads/AdUnitSupport.h"
#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "platform/core/Format.h"

namespace sky {

/// One load, shared by its routine and the view's events.
struct AdmobMrec::Attempt {
  LoadResult result;
  LoadTimer timer;
  bool isAnswered = false;

  void Answer(BannerView* view, AdEvent outcome) {
    // A flag is used rather than emptying result, because OnLoadFailed still passes the callback
    // on to the retry.
    if (!std::exchange(isAnswered, true)) CallIfSet(result, view, outcome);
  }
};

void AdmobMrec::SetStatus(AdEvent value) {
  if (std::exchange(_status, value) == value) return;
  AdsManager::SetStatus(adType, value, placementName, itemName, AdMediation::ADMOB, adUnitId);
}

Routine AdmobMrec::IELoadAd(LoadResult result, std::string unitId, std::string placemenetName, std::string item,
                            float timeOut) {
  return IELoadAd(std::move(result), adPosition, adPositionOffset, std::move(unitId), std::move(placemenetName),
                  std::move(item), timeOut);
}

Routine AdmobMrec::IELoadAd(LoadResult result, BannerPos position, Int2 offset, std::string unitId,
                            std::string placement, std::string item, float timeOut) {
  // OnLoadFailed starts its retry before it clears _isReady and answers; this frame lets it finish
  // first.
  co_await NextFrame();
  adPosition = position;
  adPositionOffset = offset;
  placementName = std::move(placement);
  itemName = std::move(item);

  if (_status == AdEvent::LoadRequest) {
    AdsManager::LogWarning(TAG + "is loading --> return");
    co_return CallIfSet(result, ad.get(), AdEvent::LoadRequest);
  }
  // _isReady also covers a view that was shown or hidden since: after HideAd the status is Close,
  // yet the view is reused. The two reports repeat the load sequence, because SetStatus drops an
  // unchanged value.
  if (ad && (_status == AdEvent::LoadAvaiable || _isReady)) {
    SetStatus(AdEvent::LoadRequest);
    SetStatus(AdEvent::LoadAvaiable);
    AdsManager::LogWarning(TAG + "is ready --> return");
    co_return CallIfSet(result, ad.get(), AdEvent::LoadAvaiable);
  }

  DestroyAd();
  RotateUnitId(mrecAdUnitIdList, adUnitIdIndex, adUnitId);
  adUnitId = unitId.empty() ? OrTestUnit(adUnitId, AdFormat::Banner) : unitId;
  if (adUnitId.empty()) {
    Log::Error(TAG + "load FAILED: UnitId NULL or Empty --> RETURN!!!");
    co_return CallIfSet(result, ad.get(), AdEvent::LoadNotAvaiable);
  }

  // DestroyAd leaves this flag alone; if it stayed true, isCanShowAd would accept the new view
  // before it loaded.
  _isReady = false;
  AdsManager::Log(TAG + "Load: " + UnitIdText(adUnitId));
  const auto attempt = std::make_shared<Attempt>(std::move(result), LoadTimer(timeOut));
  ad = MobileAds::Get().CreateBanner(TrimmedId(adUnitId), BannerSize::MediumRectangle, BannerAnchor::Center);
  AdmobHelper::SetAdCustomPosition(ad, adPosition, adPositionOffset);
  ad->onLoaded.Subscribe(this, [this, attempt] { OnLoaded(*attempt); });
  ad->onLoadFailed.Subscribe(this, [this, attempt](const AdError& error) { OnLoadFailed(*attempt, error); });
  ad->onPaid.Subscribe(this, &AdmobMrec::OnPaid);
  // Set before Load, or an answer given during that call would be overwritten by LoadRequest.
  SetStatus(AdEvent::LoadRequest);
  ad->Load({});

  // The status alone is not enough: after a failure the retry sets LoadRequest again, and
  // isAnswered is what ends this older wait.
  const auto isLoading = [&] { return _status == AdEvent::LoadRequest && !attempt->isAnswered; };
  const auto onTimeOut = [&](const std::string& elapsed) {
    SetStatus(AdEvent::LoadTimeOut);
    Log::Error(TAG + "AdRequest : TIME OUT in " + elapsed);
    attempt->Answer(ad.get(), AdEvent::LoadTimeOut);
  };
  co_await attempt->timer.DOWait(isLoading, onTimeOut);
}

void AdmobMrec::OnLoaded(Attempt& attempt) {
  _isReady = true;
  SetStatus(AdEvent::LoadAvaiable);
  AdsManager::Log(TAG + "AdRequest: " + EnumName(_status) + " in " + attempt.timer.Text());
  attempt.Answer(ad.get(), _status);
  if (!ad) return;  // the caller destroyed it

  AdmobHelper::SetAdCustomPosition(ad, adPosition, adPositionOffset);
  if (!*AdsManager::IsShowMrecRequest) return ad->Hide();
  SetStatus(AdEvent::ShowRequest);
  SetStatus(AdEvent::Show);
  ad->Show();
}

void AdmobMrec::OnLoadFailed(Attempt& attempt, const AdError& error) {
  SetStatus(AdEvent::LoadNotAvaiable);
  Log::Error(TAG + "AdRequest loaded: " + ErrorText(error) + " " + adUnitId + " in " + attempt.timer.Text());
  std::exchange(ad, nullptr)->Destroy();
  ++adUnitIdIndex;
  // With a count of 0 and a limit of 3, failures one to three each start a retry, and the fourth
  // resets the count and starts none.
  if (mrecReloadCount < mrecReloadMax) {
    ++mrecReloadCount;
    StartRoutine(IELoadAd(attempt.result, "", placementName, itemName, attempt.timer.timeOut));
  } else {
    mrecReloadCount = 0;
  }
  _isReady = false;
  attempt.Answer(nullptr, AdEvent::LoadNotAvaiable);
}

void AdmobMrec::OnPaid(const AdValue& value) {
  SetStatus(AdEvent::ShowSuccess);
  AdsManager::LogImpressionData(AdMediation::ADMOB, value, adUnitId);
  adUnitIdIndex = 0;
}

void AdmobMrec::ShowAd(BannerPos position, Int2 offset) {
  // AdmobMrecInter calls this even after a failed load; with no view there is nothing to report or
  // show.
  if (!ad) return;
  adPosition = position;
  adPositionOffset = offset;
  AdmobHelper::SetAdCustomPosition(ad, position, offset);
  SetStatus(AdEvent::Show);
  ad->Show();
}

void AdmobMrec::HideAd() {
  if (!ad) return;
  SetStatus(AdEvent::Close);
  ad->Hide();
}

void AdmobMrec::DestroyAd() try {
  if (ad) std::exchange(ad, nullptr)->Destroy();
  // Goes straight to AdsManager, so _status keeps its last value.
  AdsManager::SetStatus(adType, AdEvent::None, "default", "default", AdMediation::NONE, "");
} catch (const std::exception& error) {
  AdsManager::LogException(error);
}

void AdmobMrec::OnDestroy() { DestroyAd(); }

}  // namespace sky

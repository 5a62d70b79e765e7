#pragma once

#include <memory>
#include <string>

#include "ads/AdTypes.h"
#include "platform/core/Component.h"
#include "platform/services/MobileAds.h"

namespace sky {

/// Loads and shows one app-open ad on request.
class AdmobAppOpen : public Component {
 public:
  std::string TAG = "ADMOB APPOPEN ";
  AdType adType = AdType::AppOpen;
  AdMediation mediation = AdMediation::ADMOB;

  AdEvent status() const { return _status; }
  bool isReady() const { return OpenAd && OpenAd->CanShow(); }

  /// Lasts until the ad is gone. `result` hears `Show` and then `Close` or `ShowFailed`, or why nothing shows.
  /// An ad that loads after `timeOut` seconds of game time is kept for the next request.
  Routine WaitUntilShow(AdResult result, std::string placement, std::string item, float timeOut);
  Routine DOInitAd();
  Routine DOLoadAd();
  Routine IEShowAd(AdResult result, std::string placement, std::string item);

  void OnSuccess() { SetStatus(AdEvent::ShowSuccess); }
  void OnClose();
  void OnShowFailed(const AdError& error);
  void OnAdPaid(const AdValue& value);

 private:
  void SetStatus(AdEvent value);
  /// Sets the status and gives it to the caller as its last answer.
  void Conclude(AdEvent outcome);
  void DestroyAd();

  std::string appOpenAdUnitId;
  std::string placementName = "app_open";
  std::string itemName = "default";
  std::shared_ptr<FullScreenAd> OpenAd;
  AdEvent _status = AdEvent::None;
  AdResult onResult;
};

}  // namespace sky

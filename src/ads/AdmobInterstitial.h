#pragma once

#include <memory>
#include <string>

#include "ads/AdTypes.h"
#include "platform/core/Component.h"
#include "platform/services/MobileAds.h"

namespace sky {

/// One interstitial outside the adapter's own formats, such as the launch's opening ad.
/// Times are seconds of game time. An empty name keeps the stored one, and `result` may be empty.
class AdmobInterstitial : public Component {
 public:
  std::string TAG = "ADMOB INTER ";
  std::string placementName = "default";
  std::string itemName = "default";
  std::string adUnitId;
  bool onCloseDestroyAd = false;
  AdType adType = AdType::AppOpen;
  AdMediation adMediation = AdMediation::ADMOB;

  AdEvent status() const { return _status; }
  bool isCanShowAd() const { return ad && ad->CanShow(); }

  /// Answers once: `LoadAvaiable`, `LoadNotAvaiable` or `LoadTimeOut`. An ad that comes late is still held.
  /// When a showable ad is already held it is shown instead, and `result` follows that show.
  Routine LoadAd(AdResult result, std::string unitId, std::string placement, std::string item, float timeOut,
                 bool destroyOnClose);
  /// Lasts until the ad is gone. Answers `ShowSuccess` and then `Close`, or `ShowFailed`, or `ShowNotAvailable`.
  Routine ShowAd(AdResult result, std::string placement, std::string item, float delayShow, bool autoReload);
  void DestroyAd();

 private:
  void OnDestroy() override;

  void SetStatus(AdEvent value);
  void Rename(const std::string& placement, const std::string& item);
  void Follow(const AdResult& result);

  AdEvent _status = AdEvent::None;
  std::shared_ptr<FullScreenAd> ad;
};

}  // namespace sky

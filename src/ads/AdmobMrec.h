#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdTypes.h"
#include "platform/core/Component.h"
#include "platform/services/MobileAds.h"

namespace sky {

/// One MREC (300 x 250 dp) with its own rotation of unit ids. Offsets are in dp, with Y up.
class AdmobMrec : public Component {
 public:
  /// (the view or null, outcome). May be empty.
  using LoadResult = std::function<void(BannerView*, AdEvent)>;

  /// Seconds, for a load that the game asks for in passing.
  static constexpr float LOAD_TIME_OUT = 5;

  std::string TAG = "ADMOB MREC";
  BannerPos adPosition = BannerPos::TopCenter;
  Int2 adPositionOffset{0, 0};
  AdType adType = AdType::Mrec;
  std::string adUnitId;
  int adUnitIdIndex = 0;
  int mrecReloadMax = 3;
  int mrecReloadCount = 0;
  std::vector<std::string> mrecAdUnitIdList;
  int reloadMax = 3, reloadCount = 0;  ///< not read: the budget is `mrecReloadMax`
  std::string placementName = "default";
  std::string itemName = "default";

  AdEvent status() const { return _status; }
  bool isCanShowAd() const { return _isReady && ad; }
  void SetIsCanShowAd(bool value) { _isReady = value; }

  void InitAd(std::vector<std::string> list) { mrecAdUnitIdList = std::move(list); }
  /// At the stored position and offset.
  Routine IELoadAd(LoadResult result, std::string unitId, std::string placemenetName, std::string item, float timeOut);
  /// An empty `unitId` takes the list's. A failure is answered at once and retried on the next id, which answers
  /// again. The ad shows when it loads if `AdsManager::IsShowMrecRequest` is set.
  Routine IELoadAd(LoadResult result, BannerPos position, Int2 offset, std::string unitId, std::string placement,
                   std::string item, float timeOut);
  void ShowAd() { ShowAd(adPosition, adPositionOffset); }
  void ShowAd(BannerPos position, Int2 offset);
  void HideAd();
  void DestroyAd();

 protected:
  void OnDestroy() override;
  void SetStatus(AdEvent value);

 private:
  struct Attempt;

  void OnLoaded(Attempt& attempt);
  void OnLoadFailed(Attempt& attempt, const AdError& error);
  void OnPaid(const AdValue& value);

  AdEvent _status = AdEvent::None;
  std::shared_ptr<BannerView> ad;
  bool _isReady = false;
};

}  // namespace sky

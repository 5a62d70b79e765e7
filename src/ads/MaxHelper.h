/*
 * Declares an ad adapter whose reward, interstitial and banner steps mostly just check that an id
 * is set. The rectangle ad is handled apart from the other formats, with a status, a name and a
 * ready flag of its own.
 */
#pragma once

#include <string>

#include "ads/AdsBase.h"

namespace sky {

/// The MAX adapter. No network is behind it: it never has an ad, and refuses every show.
class MaxHelper : public AdsBase<MaxHelper> {
 public:
  static constexpr AdMediation NETWORK = AdMediation::MAX;

  std::string SDK_KEY;
  bool BannerIsInit = false;
  bool tryLoadBanner = false;
  bool MRecIsInit = false;

  void Init(bool isDebug);

  bool RewardIsReady() const override { return false; }
  bool InterIsReady() const override { return false; }
  void ShowVideoRewarded(AdResult onSuccess, std::string placementName, std::string itemName) override;
  void ShowInterstitial(AdResult onSuccess, std::string placementName, std::string itemName) override;

  // Called for the error that `HasId` logs; its result is dropped.
  void RewardInit() override { HasId(rewardId, "Reward"); }
  void RewardLoad() override { HasId(rewardId, "Reward"); }
  void RewardOnReady(const std::any&) override {}
  void InterInit() override { HasId(interId, "Inter"); }
  void InterLoad() override;
  void InterOnReady(const std::any&) override { OnReady(InterSlot()); }

  void BannerInit() override;
  void BannerLoad() override;
  void BannerShow() override {}
  void BannerHide() override {}
  void BannerDestroy() override { HasId(bannerId, "Banner"); }
  void OnBannerAdLoadFailed() {}

  AdEvent StatusRectangle() const { return rectangleStatus; }
  // The one way the rectangle's status changes, so that each change is also reported.
  void SetStatusRectangle(AdEvent value);
  void MRecInit();
  void MRecLoad();
  void MrecShow();
  void MrecHide() {}

 private:
  /// Logs an error when the id is empty.
  bool HasId(const std::string& id, const std::string& format) const;

  // Empty until `Init` fills them, and an empty id makes the matching calls stop early.
  std::string interId, rewardId, bannerId, appOpenUnitId, mrecUnitId;
  AdEvent rectangleStatus = AdEvent::None;
  std::string rectanglePlacementName = "default";
  // Decides how `MrecShow` ends: Show when true, ShowNotAvailable when false.
  bool rectangleIsReady = false;
};

}  // namespace sky

#pragma once

#include <string>

#include "ads/AdsBase.h"
#include "platform/core/App.h"

namespace sky {

/// The ironSource adapter. No network is behind it: it never has an ad, and refuses every show.
class IronHelper : public AdsBase<IronHelper> {
 public:
  static constexpr AdMediation NETWORK = AdMediation::IRON;

  DateTime dateTimeFirstLoadInterstitial = App::Current().Now();
  bool firstTimeLoadInterstitial = true;
  bool BannerIsInit = true;

  void Init(bool isDebug);

  bool RewardIsReady() const override { return false; }
  bool InterIsReady() const override { return false; }
  void ShowVideoRewarded(AdResult onSuccess, std::string placementName, std::string itemName) override;
  void ShowInterstitial(AdResult onSuccess, std::string placementName, std::string itemName) override;

  void RewardInit() override {}
  void RewardLoad() override {}
  void RewardOnReady(const std::any&) override {}
  void RewardOnShowFailed(const std::any& obj) override;
  void InterInit() override {}
  void InterLoad() override {}
  void InterOnReady(const std::any&) override {}
  void InterOnShowFailed(const std::any& obj) override;

  void BannerInit() override;
  void BannerLoad() override;
  void BannerShow() override { LogBanner("BannerShow"); }
  void BannerHide() override { LogBanner("BannerHide"); }
  void BannerDestroy() override;
  /// Makes the banner again at another position.
  void BannerPosition(BannerPos pos);
  void OnBannerAdLoadFailed();
  void OnBannerAdShown() { SetStatusBanner(AdEvent::ShowSuccess); }

 private:
  void LogBanner(const std::string& operation, const std::string& ending = {}) const;

  std::string appKey = "UnSupport";  // a secret: masked in the log
  bool tryLoadBanner = false;
};

}  // namespace sky

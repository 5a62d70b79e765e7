/*
 * Answers reward and interstitial shows with ShowFailed, and keeps the banner's status and log up
 * to date. `Init` copies the key and reload limits from the shared settings. Banner calls run from
 * `BannerInit` to `BannerLoad`, and a change of position destroys the banner and starts that path
 * again after a delay.
 */
#include "ads/IronHelper.h"

#include <utility>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "platform/core/Format.h"
#include "startup/FirebaseManager.h"

namespace sky {
namespace {

constexpr float BANNER_MOVE_DELAY = 1.5f;  // seconds

}  // namespace

// The try block spans the whole body, so an exception while reading settings is logged and sent to
// Firebase instead of reaching the caller. Values assigned before it stay.
void IronHelper::Init(bool /*isDebug*/) try {
  const AdsSettings& settings = AdsManager::SettingsAds();
  appKey = Trim(settings.IronAppKey());
  // One setting limits the reloads of all three formats.
  interReloadMax = rewardReloadMax = bannerReloadMax = settings.autoReLoadMax;
} catch (const std::exception& error) {
  LogError(std::string("Init: ") + error.what());
  FirebaseManager::LogEvent("ad_init_exception", {{"errorDescription", error.what()}, {"mediation", mediation}});
}

void IronHelper::ShowVideoRewarded(AdResult onSuccess, std::string, std::string) {
  Tell(onSuccess, AdEvent::ShowFailed, AdType::Reward);
}

// The names are stored before the answer, so code run by `onSuccess` already sees those of this
// show.
void IronHelper::ShowInterstitial(AdResult onSuccess, std::string placementName, std::string itemName) {
  if (!IsInitInter) InterInit();
  interPlacemenetName = std::move(placementName);
  interItemName = std::move(itemName);
  Tell(onSuccess, AdEvent::ShowFailed, AdType::Inter);
}

// Concludes the reward slot before the base class handles the failure; the interstitial version
// below sets just the status.
void IronHelper::RewardOnShowFailed(const std::any& obj) {
  Conclude(RewardSlot(), AdEvent::ShowFailed);
  AdsBase::RewardOnShowFailed(obj);
}

void IronHelper::InterOnShowFailed(const std::any& obj) {
  SetStatusInter(AdEvent::ShowFailed);
  AdsBase::InterOnShowFailed(obj);
}

void IronHelper::BannerInit() {
  LogBanner("BannerInit");
  BannerLoad();
}

void IronHelper::BannerLoad() {
  LogBanner("BannerLoad");
  SetStatusBanner(AdEvent::LoadRequest);
}

void IronHelper::BannerDestroy() {
  LogBanner("BannerDestroy");
  BannerIsInit = false;
}

void IronHelper::BannerPosition(BannerPos pos) {
  LogBanner("BannerShow", " --> " + EnumName(pos));
  BannerDestroy();
  AdsManager::SettingsAds().bannerPosition = pos;
  Delay(BANNER_MOVE_DELAY, [this] { BannerInit(); });
}

// The first failure sets the flag and loads once more; later ones only set the status, which keeps
// a failing banner from reloading endlessly.
void IronHelper::OnBannerAdLoadFailed() {
  SetStatusBanner(AdEvent::LoadNotAvaiable);
  if (!std::exchange(tryLoadBanner, true)) BannerLoad();
}

// Prints four stars for a key of any length and nothing for an empty one, so the log tells whether
// a key is set without showing it.
void IronHelper::LogBanner(const std::string& operation, const std::string& ending) const {
  LogDebug(operation + " " + (appKey.empty() ? "" : "****") + BannerPositionText() + ending);
}

}  // namespace sky

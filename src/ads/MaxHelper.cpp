/*
 * Checks that ad unit ids are present, records placement names and answers full-screen shows with
 * ShowFailed. `Init` must come first, because the ids it copies decide which calls go on. The
 * rectangle ad has its own status here, which goes through load and show steps and is reported to
 * `AdsManager` on each change.
 */
#include "ads/MaxHelper.h"

#include <utility>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "platform/core/Format.h"

namespace sky {

// Trimming makes an id of blanks empty, so `HasId` refuses it like a missing one. An exception is
// logged and goes no further; ids read before it are kept.
void MaxHelper::Init(bool /*isDebug*/) try {
  const AdUnitIdBase& ids = AdsManager::SettingsAds().MaxIds();
  bannerId = Trim(ids.bannerUnitId);
  interId = Trim(ids.interUnitId);
  rewardId = Trim(ids.rewaredUnitId);
  mrecUnitId = Trim(ids.mrecUnitId);
  appOpenUnitId = Trim(ids.appOpenUnitId);
} catch (const std::exception& error) {
  AdsManager::LogException(error);
}

bool MaxHelper::HasId(const std::string& id, const std::string& format) const {
  if (id.empty()) LogError(format + " Id is NULL or EMPTY --> return");
  return !id.empty();
}

// Stores the names before telling the caller, so that `onSuccess` finds the names of this show and
// not of the last.
void MaxHelper::ShowVideoRewarded(AdResult onSuccess, std::string placementName, std::string itemName) {
  if (!IsInitReward) RewardInit();
  rewardPlacementName = std::move(placementName);
  rewardItemName = std::move(itemName);
  Tell(onSuccess, AdEvent::ShowFailed, AdType::Reward);
}

void MaxHelper::ShowInterstitial(AdResult onSuccess, std::string placementName, std::string itemName) {
  if (!IsInitInter) InterInit();
  interPlacemenetName = std::move(placementName);
  interItemName = std::move(itemName);
  Tell(onSuccess, AdEvent::ShowFailed, AdType::Inter);
}

void MaxHelper::InterLoad() {
  if (!HasId(interId, "Inter")) return;
  SetStatusInter(AdEvent::LoadRequest);
  LogError("InterLoad");
}

// The flag is set only once the id is known to be present.
void MaxHelper::BannerInit() {
  if (!HasId(bannerId, "Banner")) return;
  LogDebug("BannerInit " + bannerId);
  BannerIsInit = true;
  BannerLoad();
}

// Checks the id again because it can be called without `BannerInit`.
void MaxHelper::BannerLoad() {
  if (HasId(bannerId, "Banner")) LogDebug("LoadBanner: " + EnumName(AdsManager::SettingsAds().bannerPosition));
}

// Reports only a real change. The rectangle has a single name, which fills both name arguments.
void MaxHelper::SetStatusRectangle(AdEvent value) {
  if (std::exchange(rectangleStatus, value) == value) return;
  AdsManager::SetStatus(AdType::Mrec, value, rectanglePlacementName, rectanglePlacementName, mediation, "");
}

void MaxHelper::MRecInit() {
  if (!MRecIsInit && mrecUnitId.empty()) return LogError("MRec Id is NULL or EMPTY");
  MRecIsInit = true;
  LogDebug("MRec: " + mrecUnitId);
}

// A load in progress is not requested again. LoadRequest is reported before LoadAvaiable even when
// a rectangle is ready, so listeners see both steps.
void MaxHelper::MRecLoad() {
  if (mrecUnitId.empty()) return LogDebug("MRec: adUnitId NULL or EMPTY --> return");
  if (rectangleStatus == AdEvent::LoadRequest) return LogDebug("MRec: is loading --> return");
  SetStatusRectangle(AdEvent::LoadRequest);
  if (rectangleIsReady) SetStatusRectangle(AdEvent::LoadAvaiable);
}

// Runs init and load each time, then reports the request and its outcome. With an id and no
// rectangle ready, a first show reports LoadRequest, ShowRequest and ShowNotAvailable; with an
// empty id the load returns early and the last two remain.
void MaxHelper::MrecShow() {
  MRecInit();
  MRecLoad();
  SetStatusRectangle(AdEvent::ShowRequest);
  SetStatusRectangle(rectangleIsReady ? AdEvent::Show : AdEvent::ShowNotAvailable);
}

}  // namespace sky

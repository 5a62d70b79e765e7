/*
 * Holds the reactions to a network's events that the adapters share. `RewardSlot` and `InterSlot`
 * present one format's fields as a `Slot`, and the other methods work on either. A show begins in
 * `DOBeginShow`, which keeps the caller's callback in `pending`; `Conclude` or `OnClose` takes it
 * out again and answers it. Failed loads are retried with growing waits.
 */
#include "ads/AdsBase.h"

#include <utility>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "platform/core/Format.h"

namespace sky {

std::string AdAdapter::TAG() const { return EnumName(mediation) + " "; }

// The slot refers to the adapter's own fields, so writing to it changes the adapter, and it must
// not outlive the adapter.
AdAdapter::Slot AdAdapter::RewardSlot() {
  return {.type = AdType::Reward,
          .status = rewardStatus,
          .pending = onRewardShowSuccess,
          .placementName = rewardPlacementName,
          .itemName = rewardItemName,
          .unitId = adRewardUnitId,
          .isInit = IsInitReward,
          .reloadMax = rewardReloadMax,
          .reloadCount = rewardReloadCount,
          .load = [this] { RewardLoad(); }};
}

AdAdapter::Slot AdAdapter::InterSlot() {
  return {.type = AdType::Inter,
          .status = interStatus,
          .pending = onInterShowSuccess,
          .placementName = interPlacemenetName,
          .itemName = interItemName,
          .unitId = adInterAdUnitId,
          .isInit = IsInitInter,
          .reloadMax = interReloadMax,
          .reloadCount = interReloadCount,
          .load = [this] { InterLoad(); }};
}

void AdAdapter::SetStatus(const Slot& slot, AdEvent value) {
  if (std::exchange(slot.status, value) == value) return;
  // A rewarded interstitial is reported without its unit.
  const std::string unitId = slot.type == AdType::RewardInter ? "" : slot.unitId;
  AdsManager::SetStatus(slot.type, value, slot.placementName, slot.itemName, mediation, unitId);
}

// The banner has no slot, as no caller waits for its outcome.
void AdAdapter::SetStatusBanner(AdEvent value) {
  if (std::exchange(bannerStatus, value) == value) return;
  AdsManager::SetStatus(AdType::Banner, value, bannerPlacemenetName, bannerItemName, mediation, bannerAdUnitId);
}

// `slot` is taken by value because the routine goes on after the caller's temporary is gone. The
// caller hears `Show` now and the outcome later through `pending`.
Routine AdAdapter::DOBeginShow(Slot slot, AdResult result) {
  ResumeUnlessAdShows();
  SetStatus(slot, AdEvent::Show);
  slot.pending = result;
  Tell(result, AdEvent::Show, slot.type);
  co_await UnscaledSeconds(SHOW_DELAY);
  slot.reloadCount = 0;
  AdsManager::PauseApp(true);
}

void AdAdapter::Conclude(const Slot& slot, AdEvent outcome) {
  SetStatus(slot, outcome);
  // Emptied before the call, so that the callback is answered once and may itself begin a new
  // show.
  Tell(std::exchange(slot.pending, {}), outcome, slot.type);
}

void AdAdapter::OnReady(const Slot& slot) {
  SetStatus(slot, AdEvent::LoadAvaiable);
  slot.reloadCount = 0;
}

void AdAdapter::OnLoadFailed(const Slot& slot) {
  ResumeUnlessAdShows();
  Conclude(slot, AdEvent::LoadNotAvaiable);
  ScheduleRetry(slot.reloadCount, slot.reloadMax, slot.retryStep, slot.load);
}

void AdAdapter::OnShowFailed(const Slot& slot) {
  // Records the failure before the game may resume. `Conclude` then sets the same value again,
  // which is not reported twice.
  SetStatus(slot, AdEvent::ShowFailed);
  ResumeUnlessAdShows();
  Conclude(slot, AdEvent::ShowFailed);
  slot.load();
}

void AdAdapter::OnClose(const Slot& slot, const Action& actionOnClose) {
  AdsManager::PauseApp(false);
  // If `Conclude` has already answered, `pending` is empty and nobody is told. Otherwise the
  // caller hears the status as it stands, such as `Show` for an ad closed early, so this must come
  // before `Close` is set.
  Tell(std::exchange(slot.pending, {}), slot.status, slot.type);
  SetStatus(slot, AdEvent::Close);
  CallIfSet(actionOnClose);
  slot.load();
}

void AdAdapter::ScheduleRetry(int& reloadCount, int reloadMax, float retryStep, Action load) {
  // With the default step of 5 and a maximum of 3, the waits are 5, 10 and 15 seconds.
  // `reloadCount` is the adapter's own field and keeps growing until `OnReady` or a new show
  // resets it.
  if (reloadCount < reloadMax) Delay(retryStep * static_cast<float>(++reloadCount), std::move(load));
}

void AdAdapter::ResumeUnlessAdShows() {
  if (!AdsManager::IsAdShowing()) AdsManager::PauseApp(false);
}

void AdAdapter::Tell(const AdResult& caller, AdEvent event, AdType type) {
  RunGuarded("Ad result", [&] { CallIfSet(caller, event, type); });
}

void AdAdapter::OnBannerAdLoaded() {
  SetStatusBanner(AdEvent::LoadAvaiable);
  LogDebug("OnBannerAdLoaded: IsShowBannerRequest: " + BoolText(*AdsManager::IsShowBannerRequest) +
           BannerPositionText());
}

std::string AdAdapter::BannerPositionText() {
  return " bannerPosition: " + EnumName(AdsManager::SettingsAds().bannerPosition);
}

void AdAdapter::LogDebug(const std::string& line) const { AdsManager::Log(TAG() + line); }
void AdAdapter::LogWarning(const std::string& line) const { AdsManager::LogWarning(TAG() + line); }
void AdAdapter::LogError(const std::string& line) const { AdsManager::LogError(TAG() + line); }

}  // namespace sky

#pragma once

#include <any>
#include <string>

#include "ads/AdTypes.h"
#include "platform/core/Component.h"

namespace sky {

/// What every network adapter offers beyond loading and showing. `obj` is the network's own event argument.
class IAdsBase {
 public:
  virtual void RewardOnReady(const std::any& obj) = 0;
  virtual void InterOnReady(const std::any& obj) = 0;
  virtual void BannerInit() = 0;
  virtual void BannerLoad() = 0;
  virtual void BannerShow() = 0;
  virtual void BannerHide() = 0;
  virtual void BannerDestroy() = 0;

 protected:
  ~IAdsBase() = default;
};

/// Where adapters and reporting meet: the state of each format, and the common reactions to a network's events.
class AdAdapter : public Component, public IAdsBase {
 public:
  const AdMediation mediation;
  bool IsInitReward = false;
  bool IsInitInter = false;

  /// The prefix of the adapter's log lines.
  std::string TAG() const;

  // A setter reports only a change.
  AdEvent StatusReward() const { return rewardStatus; }
  AdEvent StatusInter() const { return interStatus; }
  AdEvent StatusBanner() const { return bannerStatus; }
  void SetStatusReward(AdEvent value) { SetStatus(RewardSlot(), value); }
  void SetStatusInter(AdEvent value) { SetStatus(InterSlot(), value); }
  void SetStatusBanner(AdEvent value);

  virtual bool RewardIsReady() const = 0;
  virtual bool InterIsReady() const = 0;
  virtual void ShowVideoRewarded(AdResult onSuccess, std::string placementName, std::string itemName) = 0;
  virtual void ShowInterstitial(AdResult onSuccess, std::string placementName, std::string itemName) = 0;

  virtual void RewardInit() = 0;
  virtual void RewardLoad() = 0;
  virtual void RewardOnLoadFailed(const std::any& /*obj*/) { OnLoadFailed(RewardSlot()); }
  virtual void RewardOnShowFailed(const std::any& /*obj*/) { OnShowFailed(RewardSlot()); }
  virtual void RewardOnClose(const std::any& /*obj*/, const Action& actionOnClose) {
    OnClose(RewardSlot(), actionOnClose);
  }
  virtual void RewardOnShowSuscess(const std::any& /*obj*/) { Conclude(RewardSlot(), AdEvent::ShowSuccess); }
  virtual void InterInit() = 0;
  virtual void InterLoad() = 0;
  virtual void InterOnLoadFailed(const std::any& /*obj*/) { OnLoadFailed(InterSlot()); }
  virtual void InterOnShowFailed(const std::any& /*obj*/) { OnShowFailed(InterSlot()); }
  virtual void InterOnShowSuscess(const std::any& /*obj*/) { Conclude(InterSlot(), AdEvent::ShowSuccess); }
  virtual void InterOnClose(const std::any& /*obj*/, const Action& actionOnClose) {
    OnClose(InterSlot(), actionOnClose);
  }
  virtual void OnBannerAdLoaded();

 protected:
  /// Seconds between a show's announcement and the ad. Real time, since a paused game can ask for an ad too.
  static constexpr float SHOW_DELAY = 0.5f;
  /// The nth retry of a failed load waits n times this many seconds of game time.
  static constexpr float RETRY_STEP = 5;

  /// A view of one full-screen format's fields, so that one piece of code serves every format.
  struct Slot {
    AdType type;
    AdEvent& status;
    AdResult& pending;
    std::string& placementName;
    std::string& itemName;
    std::string& unitId;
    bool& isInit;
    int& reloadMax;
    int& reloadCount;
    Action load;
    float retryStep = RETRY_STEP;
  };

  explicit AdAdapter(AdMediation network) : mediation(network) {}

  Slot RewardSlot();
  Slot InterSlot();

  /// The start of a show. The network is asked to show once it has ended.
  Routine RewardShow(AdResult result) { return DOBeginShow(RewardSlot(), std::move(result)); }
  Routine InterShow(AdResult status) { return DOBeginShow(InterSlot(), std::move(status)); }

  void SetStatus(const Slot& slot, AdEvent value);
  /// Sets the status and gives it to the pending callback as its last answer.
  void Conclude(const Slot& slot, AdEvent outcome);
  /// An error in the caller's code is logged, so that it cannot leave a show half done.
  static void Tell(const AdResult& caller, AdEvent event, AdType type);
  /// The game must not start moving behind an ad of another format, which resumes it when it ends.
  static void ResumeUnlessAdShows();
  void OnReady(const Slot& slot);
  void OnLoadFailed(const Slot& slot);
  void OnShowFailed(const Slot& slot);
  void OnClose(const Slot& slot, const Action& actionOnClose);
  /// Does nothing once the budget is used up.
  void ScheduleRetry(int& reloadCount, int reloadMax, float retryStep, Action load);

  /// How the banner's log lines end.
  static std::string BannerPositionText();
  // With the tag; the first two only in debug mode.
  void LogDebug(const std::string& line) const;
  void LogWarning(const std::string& line) const;
  void LogError(const std::string& line) const;

  AdEvent rewardStatus = AdEvent::None;
  AdResult onRewardShowSuccess;
  std::string rewardPlacementName = "default";
  std::string rewardItemName = "default";
  std::string adRewardUnitId;
  int rewardReloadMax = 3;
  int rewardReloadCount = 0;

  AdEvent interStatus = AdEvent::None;
  AdResult onInterShowSuccess;
  std::string interPlacemenetName = "default";
  std::string interItemName = "default";
  std::string adInterAdUnitId;
  int interReloadMax = 3;
  int interReloadCount = 0;

  AdEvent bannerStatus = AdEvent::None;
  std::string bannerPlacemenetName = "default";
  std::string bannerItemName = "default";
  std::string bannerAdUnitId;
  int bannerReloadMax = 3;
  int bannerReloadCount = 0;

 private:
  Routine DOBeginShow(Slot slot, AdResult result);
};

/// The base of the adapter `T`, which names its `NETWORK`.
template <class T>
class AdsBase : public AdAdapter {
 protected:
  AdsBase() : AdAdapter(T::NETWORK) {}
};

}  // namespace sky

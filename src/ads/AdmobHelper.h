/*
 * Gives the game one object for its AdMob ads, keeping for each format held here the ad or view, a
 * list of unit ids and an index into it. The rewarded, interstitial and banner calls override
 * AdsBase, while the rewarded interstitial keeps its own status, callback, names and reload
 * counters in this class. The private methods that take an AdType let the full-screen formats
 * share their steps: set up, load, take the answer, show, reward and close. MREC and app-open ads
 * live in separate objects reached through mRec and appOpen.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsBase.h"
#include "platform/services/MobileAds.h"

namespace sky {

// Forward declarations are enough for the Ref members below; a source that calls into either unit
// includes its header, as AdmobMrec.cpp includes this one to place its view.
class AdmobAppOpen;
class AdmobMrec;

/// The AdMob adapter: three full-screen formats and the banner, and the door to the MREC and app-open units.
/// It requests nothing without consent.
class AdmobHelper : public AdsBase<AdmobHelper> {
 public:
  static constexpr AdMediation NETWORK = AdMediation::ADMOB;

  /// Pixels per dp, and the safe area's width in dp.
  static inline RunLocal<float> DeviceScale;
  // Static, like SetAdCustomPosition, which has no instance to read from: whatever it needs of the
  // screen has to be reachable without an AdmobHelper object.
  static inline RunLocal<float> DeviceSafeWidth;

  std::string appKey = "UnSupport";
  bool useCollapsible = false;
  Ref<AdmobMrec> mRec;
  // Not read: the MREC unit keeps its own.
  AdEvent mRecAdEvent = AdEvent::None;
  std::string mRecAdUnitId;
  int mRecAdUnitIdIndex = 0;
  // AdmobMrec::InitAd takes its list by value, so editing this vector later does not change the
  // ids that the unit rotates through.
  std::vector<std::string> mRecAdUnitIdList;

  Ref<AdmobAppOpen> appOpen;
  bool IsInitRewardInter = false;

  /// Starts the service. Without consent it answers false and asks for consent again. `onInitDone` may be empty.
  Routine DOInit(std::function<void(bool)> onInitDone, bool loadOnInitDone);
  bool IsStarted() const { return isInit; }

  // False both when no ad is held and when the held one cannot show; the null test has to come
  // first because the pointer starts empty.
  bool RewardIsReady() const override { return rewardedAd && rewardedAd->CanShow(); }
  bool InterIsReady() const override { return interstitialAd && interstitialAd->CanShow(); }
  bool RewardInterIsReady() const { return rewardInterAd && rewardInterAd->CanShow(); }
  AdEvent RewardInterStatus() const { return rewardInterStatus; }
  void SetRewardInterStatus(AdEvent value);

  // A format that is not yet set up is only set up, and the caller hears nothing.
  Routine RewardShow(AdResult onSuccess, std::string placementName, std::string itemName);
  // The names and the callback are taken by value: a coroutine keeps its own copies of such
  // parameters, so they stay valid across a wait after the caller's strings are gone.
  Routine InterShow(AdResult onSuccess, std::string placementName, std::string itemName);
  Routine RewardInterShow(AdResult onSuccess, std::string placementName, std::string itemName);
  void ShowVideoRewarded(AdResult onSuccess, std::string placementName, std::string itemName) override;
  void ShowInterstitial(AdResult onSuccess, std::string placementName, std::string itemName) override;
  void ShowRewardedInterstitial(AdResult onSuccess, std::string placementName, std::string itemName);

  void RewardInit() override;
  void RewardLoad() override;
  void RewardOnReady(const std::any& obj) override;
  void RewardOnLoadFailed(const std::any& obj) override;
  void RewardOnShowFailed(const std::any& obj) override;
  void RewardOnShowSuscess(const std::any& obj) override;
  void RewardOnClose(const std::any& obj, const Action& actionOnClose) override;

  void InterInit() override;
  void InterLoad() override;
  void InterOnReady(const std::any& obj) override;
  void InterOnLoadFailed(const std::any& obj) override;
  void InterOnShowFailed(const std::any& obj) override;
  void InterOnClose(const std::any& obj, const Action& actionOnClose) override;

  void RewardInterInit();
  void RewardInterLoad();
  void RewardInterOnReady();
  void RewardInterOnLoadFailed(const std::any& obj);
  void RewardInterOnShowFailed(const std::any& obj);
  void RewardInterOnClose();

  void BannerInit() override;
  void BannerLoad() override;
  void BannerShow() override;
  void BannerHide() override;
  void BannerDestroy() override;
  void OnBannerAdLoaded() override;
  void OnBannerAdLoadFailed(const std::any& obj);
  /// Queued on the dispatcher. The offset is in dp, with Y up.
  static void SetAdCustomPosition(std::shared_ptr<BannerView> ad, BannerPos adPosition, Int2 adPositionOffset);

  void InitMrec(std::vector<std::string> mrecUnitIds);
  void LoadMrec();
  void MrecShow(BannerPos position, Int2 offsetPosition, std::string placementName, std::string itemName);
  void MrecHide();

  Routine DOShowAppOpen(AdResult result, std::string placement, std::string item, float timeOut);

 private:
  struct Unit;

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool isPaused) override;

  void OnStarted(const std::optional<MobileAds::StartStatus>& status, bool loadOnInitDone);
  void ScheduleFirstLoads();
  void MeasureScreen();

  Slot RewardInterSlot();
  // Unit is only declared above, which is enough for this declaration; its full definition must be
  // visible where UnitOf is defined or called.
  Unit UnitOf(AdType type);
  void SetUp(AdType type);
  void Load(AdType type);
  // Both the ad and the error can be absent; AdmobInterstitial's load handler, with the same pair,
  // counts a null ad as a failure even without an error.
  void OnLoadAnswer(AdType type, std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error);
  void MarkReady(AdType type);
  void NoteLoadFailure(AdType type, const std::any& obj);
  void NoteShowFailure(AdType type, const std::any& obj);
  Routine DOShow(AdType type, AdResult onSuccess, std::string placementName, std::string itemName);
  Routine DOBeginRewardInterShow(AdResult onSuccess);
  void Present(const Unit& unit);
  void OnRewardEarned(AdType type, const std::optional<AdReward>& reward);
  void OnAdClosed(AdType type);

  bool isInit = false;
  bool isInitializing = false;
  Int2 measuredScreen;

  std::shared_ptr<FullScreenAd> rewardedAd;
  int adRewardUnitIdIndex = 0;
  std::vector<std::string> adRewardUnitIdList;

  std::shared_ptr<FullScreenAd> interstitialAd;
  int adInterAdUnitIdIndex = 0;
  std::vector<std::string> adInterAdUnitIdList;

  std::shared_ptr<FullScreenAd> rewardInterAd;
  AdEvent rewardInterStatus = AdEvent::None;
  AdResult onRewardInterShowSuccess;
  std::string rewardInterPlacementName = "DefaultRewardedVideo";
  std::string rewardInterItemName = "Default";
  int rewardInterReloadMax = 3;
  int rewardInterReloadCount = 0;
  std::string adRewardInterUnitId;
  int adRewardInterUnitIdIndex = 0;
  std::vector<std::string> adRewardInterUnitIdList;

  std::shared_ptr<BannerView> bannerView;
  int adBannerAdUnitIdIndex = 0;
  std::vector<std::string> adBannerAdUnitIdList;
};

}  // namespace sky

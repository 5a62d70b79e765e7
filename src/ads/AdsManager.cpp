// The manager's life, its show flows, banners and switches. See also AdsPacing.cpp and AdsReporting.cpp.
#include "ads/AdsManager.h"

#include <algorithm>
#include <stdexcept>

#include "ads/AdFallBacks.h"
#include "ads/AdmobHelper.h"
#include "ads/AdsSettings.h"
#include "ads/AdvertyHelper.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "framework/Singleton.h"
#include "platform/core/Assets.h"
#include "platform/core/Format.h"
#include "shell/DebugMode.h"
#include "shell/GameData.h"

namespace sky {
namespace {

// DOInit waits this long after each supported network, so two of them do not start in the same
// frame.
constexpr float NETWORK_START_GAP = 0.25f;  // seconds
constexpr const char* MISSING_MANAGER =
    "[AdsManager] The manager object is missing: add it from the template \"AdsManager\"";

/// Without a manager it makes one and answers false: the request is dropped.
bool HasInstance() {
  if (AdsManager::instance) return true;
  // Throws when no manager can be made, so a false answer means that one exists now, though the
  // caller's request is still lost.
  AdsManager::CheckInstance();
  return false;
}

// The member pointer lets the four banner calls share one choice of network. The manager is
// dereferenced unchecked, so callers go through HasInstance first. A useBanner value that matches
// none of the three does nothing.
void CallBannerNetwork(void (IAdsBase::*operation)()) {
  const AdsManager& manager = *AdsManager::instance;
  const AdMediation network = AdsManager::SettingsAds().useBanner;
  if (network == AdMediation::IRON) (*manager.iron.*operation)();
  if (network == AdMediation::MAX) (*manager.max.*operation)();
  if (network == AdMediation::ADMOB) (*manager.admob.*operation)();
}

bool IsReadyAnywhere(AdType format) {
  return AdsManager::instance && (HasAdReady(AdMediation::IRON, format) || HasAdReady(AdMediation::MAX, format) ||
                                  HasAdReady(AdMediation::ADMOB, format));
}

// Goes out as a warning whether or not `isDebug` is set. LastAdEvent is still the one from before
// this request, because the request reports its own status later.
void LogReadiness(AdType format, const std::string& placementName, const std::string& itemName) {
  const bool isInter = format == AdType::Inter;
  Log::Warning(fmt::format(
      "[AdsManager] {} IRON {} MAX {} {} {} ADMOB InterReward {} LastAdEvent {} Placement {} Item {}",
      isInter ? "ShowInterstitial" : "ShowVideoReward", BoolText(HasAdReady(AdMediation::IRON, format)),
      BoolText(HasAdReady(AdMediation::MAX, format)), isInter ? "ADMOB" : "ADMOB Reward",
      BoolText(HasAdReady(AdMediation::ADMOB, format)), BoolText(HasAdReady(AdMediation::ADMOB, AdType::RewardInter)),
      EnumName(AdsManager::LastAdEvent()), placementName, itemName));
}

// The caller is answered inside the show call itself, while the status is merely queued. Toasts
// and reports therefore follow the answer for both formats, in spite of the different order below.
void AnswerThatNoNetworkIsSet(const ShowRequest& request) {
  const auto answer = [&] { CallIfSet(request.onSuccess, AdEvent::ShowNotAvailable, request.type); };
  const bool isInter = request.type == AdType::Inter;
  Log::Error(isInter ? "[AdsManager] ShowInterstitial Show --> NOT AVAIABLE ------------------------------"
                     : "[AdsManager] ShowVideoReward --> NOT AVAIABLE ------------------------------");
  if (isInter) answer();
  AdsManager::SetStatus(request.type, AdEvent::ShowNotAvailable, request.placementName, request.itemName,
                        AdsManager::DefaultMediation(), "");
  if (!isInter) answer();
}

AdResult LogResultAs(std::string label) {
  return [label = std::move(label)](AdEvent event, AdType) { AdsManager::Log(label + EnumName(event)); };
}

}  // namespace

// The try block spans the whole body, so a failure is logged and does not leave Awake.
void AdsManager::Awake() try {
  if (instance) Log::Warning("[AdsManager] Destroy" + instance->Name());
  BecomeLastingInstance(instance, *this);
} catch (const std::exception& error) {
  Log::Error(std::string("[AdsManager] Exception: ") + error.what());
}

void AdsManager::Start() {
  SampleReachability();
  DebugMode::OnChanged->Subscribe(this, SetIsDebug);
  // Applies the mode as it stands now; the subscription above serves later changes.
  SetIsDebug(DebugMode::IsOn());
}

void AdsManager::CheckInstance() {
  if (instance) return;
  // The new copy is not kept here: its own Awake sets `instance`. That must have happened by the
  // next line, which throws otherwise.
  if (const auto source = Assets<Template>::Load(TEMPLATE_NAME)) Instantiate(*source);
  if (!instance) throw std::runtime_error(MISSING_MANAGER);
}

AdsSettings& AdsManager::SettingsAds() {
  // Looked up once and then kept for the run, unless SetSettingsAds has supplied the settings
  // first.
  if (!*settingsAds) settingsAds = AdsSettings::Instance();
  if (!*settingsAds)
    throw std::runtime_error("[AdsManager]AdsSettings NULL --> Please creat from Base SDK/Ads Settings");
  return **settingsAds;
}

const std::vector<AdMediation>& AdsManager::AdsNetwork() { return SettingsAds().adsNetWork; }
// The order of the list matters: with MAX before ADMOB the default is MAX, and ADMOB is then
// started without loading ads.
AdMediation AdsManager::DefaultMediation() { return AdsNetwork().empty() ? AdMediation::NONE : AdsNetwork().front(); }
AdmobHelper* AdsManager::ADMOB() { return instance ? instance->admob.Get() : nullptr; }

// Long side over short side, so turning the device changes nothing: 1080x2400 and 2400x1080 both
// give about 2.22.
float AdsManager::ScreenRatio() {
  const Vec2 screen = App::Current().facts.screenSize;
  return std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
}

void AdsManager::Init(bool initBanner) {
  CheckInstance();
  SettingsAds();  // so that a missing asset throws to the caller, and not inside the routine
  // Show requests come through here every time; once IsInit is set, the new routine ends at its
  // first check.
  instance->StartRoutine(DOInit(initBanner));
}

Routine AdsManager::DOInit(bool initBanner) {
  CheckInstance();
  if (*IsInit) co_return;

  // A copy, because the routine is suspended inside the loop and SetSettingsAds could replace the
  // settings, and the list with them, in the meantime.
  const std::vector<AdMediation> networks = AdsNetwork();
  for (const AdMediation network : networks) {
    Log("[AdsManager] Init " + EnumName(network));
    if (network == AdMediation::IRON) {
      instance->iron->Init(IsDebug());
    } else if (network == AdMediation::MAX) {
      instance->max->Init(IsDebug());
    } else if (network == AdMediation::ADMOB) {
      // ADMOB loads ads at start-up when it is the first network listed. As a later one it is
      // started without loading.
      const bool loads = DefaultMediation() == AdMediation::ADMOB;
      const auto logAnswer = [loads](bool isStarted) {
        Log(fmt::format("AdmobHelper Init {} --> {}", isStarted ? "TRUE" : "FALSE",
                        loads ? "AUTO LOAD" : "DON'T LOAD"));
      };
      co_await instance->admob->DOInit(logAnswer, loads);
    } else {
      Log::Error("[AdsManager] Init " + EnumName(network) + " NOT SUPPORT");
      continue;
    }
    co_await Seconds(NETWORK_START_GAP);
  }
  co_await AdvertyHelper::DOInit();
  co_await UpdateBannerArea();
  if (initBanner) InitBanner();
  // Set last, so IsInit stays false through every wait above. If a step throws it also stays
  // false, and a later Init runs the sequence again.
  IsInit = true;
}

void AdsManager::ShowInterstitial(AdResult onSuccess, std::string placementName, std::string itemName,
                                  bool forceToShow) try {
  Init(true);
  // Read afresh for each interstitial, so a changed config counts from the next request;
  // RequestShow hands it on to the chain.
  interToReward = GetGameConfig().forceInterToReward;
  LogReadiness(AdType::Inter, placementName, itemName);
  // `forceToShow` skips the level and waiting gates, but not the swap to a rewarded ad below.
  if (!forceToShow && !PassesInterstitialGates()) return CallIfSet(onSuccess, AdEvent::ShowNotTime, AdType::Inter);
  // After the swap the callback is answered by the rewarded flow, so it can receive AdType::Reward
  // for an interstitial request. That flow's own gate can still refuse it.
  if (IsRewardDueInstead()) return ShowVideoReward(onSuccess, placementName, itemName);
  RequestShow(AdType::Inter, onSuccess, std::move(placementName), std::move(itemName));
} catch (const std::exception& error) {
  LogException(error);
  CallIfSet(onSuccess, AdEvent::ShowFailed, AdType::Inter);
}

void AdsManager::ShowVideoReward(AdResult onSuccess, std::string placementName, std::string itemName) try {
  // Unlike ShowInterstitial, this does not make a missing manager but answers at once.
  // PassesRewardGate later relies on the manager being there.
  if (!instance) {
    Log::Error(MISSING_MANAGER);
    return CallIfSet(onSuccess, AdEvent::ShowNotAvailable, AdType::Reward);
  }
  Init(true);
  if (!PassesRewardGate()) {
    Log::Warning("[AdsManager] ShowVideoReward - is ShowRequest --> RETURN");
    return CallIfSet(onSuccess, AdEvent::ShowNotTime, AdType::Reward);
  }
  LogReadiness(AdType::Reward, placementName, itemName);
  RequestShow(AdType::Reward, onSuccess, std::move(placementName), std::move(itemName));
} catch (const std::exception& error) {
  LogException(error);
  CallIfSet(onSuccess, AdEvent::Exception, AdType::Reward);
}

void AdsManager::RequestShow(AdType type, const AdResult& onSuccess, std::string placementName, std::string itemName) {
  // A request that causes no further status would otherwise count as pending for the rest of the run.
  // The check is queued behind whatever the request does report, however this function is left.
  struct Release {
    ~Release() {
      Dispatcher::Enqueue([] {
        // Compared when the queue runs, not when the request ends: a status that has arrived in
        // between is kept.
        if (LastAdEvent() == AdEvent::ShowRequest) pacing->lastAdEvent = AdEvent::None;
      });
    }
  } release;

  // The default network is named because the chain has not chosen one yet. The names go out as
  // given; empty ones become "default" just below for the networks, and in ParamsBase for
  // analytics.
  SetStatus(type, AdEvent::ShowRequest, placementName, itemName, DefaultMediation(), "");
  const ShowRequest request{type, onSuccess, placementName.empty() ? "default" : placementName,
                            itemName.empty() ? "default" : itemName, *interToReward};
  if (!WalkFallBackChain(request)) AnswerThatNoNetworkIsSet(request);
}

bool AdsManager::InterIsReady() { return IsReadyAnywhere(AdType::Inter); }
bool AdsManager::RewardIsReady() { return IsReadyAnywhere(AdType::Reward); }

bool AdsManager::IsAdShowing() {
  // These are the adapter's own statuses, read live, where LastAdEvent waits for the dispatcher.
  // Without a manager the answer is false.
  const AdmobHelper* adapter = ADMOB();
  return adapter && (IsShowUnderWay(adapter->StatusInter()) || IsShowUnderWay(adapter->StatusReward()) ||
                     IsShowUnderWay(adapter->RewardInterStatus()));
}

void AdsManager::InitBanner() {
  if (!HasInstance()) return;
  // DOWithBannersHidden reads this flag to decide whether to bring the banner back after an open
  // ad.
  IsShowBannerRequest = true;
  CallBannerNetwork(&IAdsBase::BannerInit);
}

void AdsManager::ShowBanner() {
  if (!HasInstance()) return;
  IsShowBannerRequest = true;
  CallBannerNetwork(&IAdsBase::BannerShow);
}

void AdsManager::HideBanner() {
  if (!HasInstance()) return;
  IsShowBannerRequest = false;
  CallBannerNetwork(&IAdsBase::BannerHide);
}

void AdsManager::DestroyBanner() {
  if (HasInstance()) CallBannerNetwork(&IAdsBase::BannerDestroy);
}

void AdsManager::InitMrec(std::vector<std::string> mrecUnitIds) {
  if (HasInstance() && SettingsAds().useMRec == AdMediation::ADMOB) instance->admob->InitMrec(std::move(mrecUnitIds));
}

void AdsManager::LoadMrec() {
  if (HasInstance() && SettingsAds().useMRec == AdMediation::ADMOB) instance->admob->LoadMrec();
}

void AdsManager::ShowMrec(BannerPos position, Int2 offsetPosition) {
  if (!HasInstance()) return;
  IsShowMrecRequest = true;
  // Kept so that DOWithBannersHidden can put the MREC back in the same place.
  lastMrecPos = position;
  lastOffsetPosition = offsetPosition;
  // MAX is given no position here; any other setting goes to ADMOB with both values.
  if (SettingsAds().useMRec == AdMediation::MAX) return instance->max->MrecShow();
  instance->admob->MrecShow(position, offsetPosition, "default", "default");
}

void AdsManager::HideMrec() {
  if (!HasInstance()) return;
  IsShowMrecRequest = false;
  if (SettingsAds().useMRec == AdMediation::MAX) return instance->max->MrecHide();
  instance->admob->MrecHide();
}

// The pointer leads into live records. Use it at once: the game config behind it is exchanged when
// the save finishes loading.
bool* AdsManager::FindSwitch(std::string_view eventName) {
  if (eventName == TestForceBackupName) return &*TestForceBackup;
  if (eventName == AdUseTestName) return &SettingsAds().useAdmobTestAdUnitId;
  if (eventName == AdUseBackupName) return &GetGameConfig().adUseBackup;
  if (eventName == AdUseBackupBannerInterName) return &GetGameConfig().adUseBackupBannerInter;
  if (eventName == AdUseBackupRewardInterName) return &GetGameConfig().adUseBackupRewardInter;
  return nullptr;
}

void AdsManager::TriggerEvent(std::string_view eventName, bool isOn) {
  if (!instance) return;
  // The test names have no flag, so they fall through to the calls below, which run whatever
  // `isOn` says.
  if (bool* flag = FindSwitch(eventName)) *flag = isOn;
  if (eventName == TestInterstitialName) TestInterstitial();
  if (eventName == TestVideoRewardName) TestVideoReward();
  // With Y up, -32 puts the MREC 32 dp below the top edge.
  if (eventName == TestMrecDefaultName) ShowMrec(BannerPos::TopCenter, {0, -32});
}

void AdsManager::TestInterstitial() {
  // The forced request below skips both gates, so the earlier time and the level of 0 matter to
  // ordinary requests made afterwards.
  SetLastTimeShowAd(App::Current().Now() - std::chrono::seconds(180));
  GetGameConfig().SetAdShowFromLevel(0);
  ShowInterstitial(LogResultAs("Test Interstitial: "), "default", "default", true);
}

void AdsManager::TestVideoReward() {
  // The rewarded gate does not look at this time; it shortens the wait for interstitials and open
  // ads.
  SetLastTimeShowAd(App::Current().Now() - std::chrono::seconds(60));
  ShowVideoReward(LogResultAs("Test VideoReward: "));
}

void AdsManager::SetIsDebug(bool value) {
  // Without a manager the value is dropped, which is why Start applies the current mode itself.
  if (instance) instance->isDebug = value;
}

void AdsManager::Log(std::string_view line) {
  // Before `::` the language looks up `Log` as a type or namespace, so this reaches the logger and
  // not the member function of the same name.
  if (IsDebug()) Log::Info(line);
}

void AdsManager::LogWarning(std::string_view line) {
  if (IsDebug()) Log::Warning(line);
}

}  // namespace sky

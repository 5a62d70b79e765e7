// The adapter's start-up and its three full-screen formats. The banner and MREC are in AdmobBanner.cpp.
#include "ads/AdmobHelper.h"

#include <utility>

#include "ads/AdUnitSupport.h"
#include "ads/AdmobAppOpen.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "platform/core/Format.h"
#include "platform/services/Consent.h"
#include "startup/UMP.h"

namespace sky {
namespace {

// The two first loads are staggered so that they do not start in the same moment.
constexpr float FIRST_INTER_LOAD_DELAY = 0.5f;  // seconds after the start
constexpr float FIRST_REWARD_LOAD_DELAY = 1;
// Handed over as the retry step of the rewarded interstitial's slot, in seconds.
constexpr float REWARD_INTER_RETRY_STEP = 15;

/// How the formats differ. The texts are log lines, or their beginnings; a null one is not written.
struct FormatRules {
  AdFormat format;
  // Points at the member of the settings' ids that holds this format's list; SetUp reads the list
  // through it.
  AdUnitId::Ids AdUnitId::*ids;
  // What the caller hears when DOShow has no ad to present. For interstitials that is
  // LoadNotAvaiable, for both rewarded formats ShowNotAvailable.
  AdEvent nothingToShow;
  bool trimsUnitId;
  bool showErrorIsPublic;      ///< otherwise the network's message is logged in debug mode only
  bool loadsPastDestroyError;  ///< otherwise an error while destroying the held ad abandons the load
  // Load turns this into a string, so it must not be null. The same goes for loadStatus, which is
  // joined to one without a check.
  const char* name;
  const char* loadStatus;
  const char* unitSwitched;
  const char* requesting;
  const char* loaded;
  const char* ready;
  // OnRewardEarned joins this to a string without a null check, so a rewarded format has to set
  // it. INTER can leave it out, because Present gives interstitials no reward callback.
  const char* rewardEarned;
  const char* loadFailed;
  const char* showFailed;
  // Used twice in one log line: "adInterAdUnitId" yields both "adInterAdUnitIdIndex: 1" and
  // "adInterAdUnitId: " with the id.
  const char* unitIdField;
};

// Fields left out are false or null, so rewarded ads load with the id untrimmed and keep the
// network's show error for debug mode.
constexpr FormatRules REWARD{
    .format = AdFormat::Rewarded,
    .ids = &AdUnitId::rewardIds,
    .nothingToShow = AdEvent::ShowNotAvailable,
    .loadsPastDestroyError = true,
    .name = "RewardedAd",
    .loadStatus = "RewardLoad: Status: ",
    .unitSwitched = "RewardedAd UnitId SWITCH ----------------------------------------------------------",
    .requesting = "RewardedAd try Load",
    .loaded = "RewardedAd ad loaded with response : ",
    .ready = "ShowRewarded -> Ready",
    .rewardEarned = "RewardShow userEarnedRewardCallback: ",
    .loadFailed = "RewardOnLoadFailed Error: ",
    .showFailed = "RewardOnShowFailed ",
    .unitIdField = "adRewardUnitId",
};

constexpr FormatRules INTER{
    .format = AdFormat::Interstitial,
    .ids = &AdUnitId::interIds,
    .nothingToShow = AdEvent::LoadNotAvaiable,
    .trimsUnitId = true,
    .showErrorIsPublic = true,
    .loadsPastDestroyError = true,
    .name = "InterstitialAd",
    .loadStatus = "InterLoad: Status: ",
    .loaded = "Interstitial ad loaded with response : ",
    .ready = "ShowInterstitial -> Ready",
    .loadFailed = "InterOnLoadFailed Error: ",
    .showFailed = "InterOnShowFailed ",
    .unitIdField = "adInterAdUnitId",
};

// Leaves out loadsPastDestroyError, so an exception while the held ad is destroyed ends this
// format's load. It also has no text for a finished load, and OnLoadAnswer skips that line.
constexpr FormatRules REWARD_INTER{
    .format = AdFormat::RewardedInterstitial,
    .ids = &AdUnitId::rewardInterIds,
    .nothingToShow = AdEvent::ShowNotAvailable,
    .trimsUnitId = true,
    .name = "RewardedInterstitialAd",
    .loadStatus = "ReInterLoad: Status: ",
    .requesting = "RewardedInterstitialAd Load",
    .ready = "RewardInterShow -> Ready",
    .rewardEarned = "RewardInterShow userEarnedRewardCallback: ",
    .loadFailed = "RewardInterOnLoadFailed Error: ",
    .showFailed = "RewardInterOnShowFailed ",
    .unitIdField = "adRewardInterUnitId",
};

}  // namespace

/// A slot with what this adapter adds to it.
struct AdmobHelper::Unit : Slot {
  // The members are references into the helper, so a Unit is a view, not a copy. Writes through a
  // const Unit reach the helper, and a Unit held across a co_await sees later changes. It must not
  // outlive the helper.
  const FormatRules& rules;
  std::shared_ptr<FullScreenAd>& ad;
  int& unitIdIndex;
  std::vector<std::string>& unitIds;
  // The failure handlers are reached through these pointers, so the shared load and show code
  // needs no switch over the formats.
  void (AdmobHelper::*onLoadFailed)(const std::any&);
  void (AdmobHelper::*onShowFailed)(const std::any&);

  bool CanShow() const { return ad && ad->CanShow(); }
};

// Gives the rewarded interstitial the same kind of slot as the other two formats, so that the
// shared helpers for status, load failure and show failure work on it as well.
AdAdapter::Slot AdmobHelper::RewardInterSlot() {
  return {.type = AdType::RewardInter,
          .status = rewardInterStatus,
          .pending = onRewardInterShowSuccess,
          .placementName = rewardInterPlacementName,
          .itemName = rewardInterItemName,
          .unitId = adRewardInterUnitId,
          .isInit = IsInitRewardInter,
          .reloadMax = rewardInterReloadMax,
          .reloadCount = rewardInterReloadCount,
          .load = [this] { RewardInterLoad(); },
          .retryStep = REWARD_INTER_RETRY_STEP};
}

AdmobHelper::Unit AdmobHelper::UnitOf(AdType type) {
  using Self = AdmobHelper;
  // clang-format off
  switch (type) {
    case AdType::Reward:
      // The values are positional: the slot first, then the members in the order Unit declares
      // them. Moving a member there means moving it in all three cases.
      return {RewardSlot(), REWARD, rewardedAd, adRewardUnitIdIndex, adRewardUnitIdList,
              &Self::RewardOnLoadFailed, &Self::RewardOnShowFailed};
    case AdType::Inter:
      return {InterSlot(), INTER, interstitialAd, adInterAdUnitIdIndex, adInterAdUnitIdList,
              &Self::InterOnLoadFailed, &Self::InterOnShowFailed};
    // Takes any type other than Reward and Inter for RewardInter, so callers must pass one of
    // these three.
    default:
      return {RewardInterSlot(), REWARD_INTER, rewardInterAd, adRewardInterUnitIdIndex, adRewardInterUnitIdList,
              &Self::RewardInterOnLoadFailed, &Self::RewardInterOnShowFailed};
  }
  // clang-format on
}

Routine AdmobHelper::DOInit(std::function<void(bool)> onInitDone, bool loadOnInitDone) {
  // The flag isInit is what the callback hears. During a start-up under way that is false, and the
  // call returns without waiting for the result.
  if (isInit || isInitializing) {
    if (isInit && loadOnInitDone) ScheduleFirstLoads();
    CallIfSet(onInitDone, isInit);
    co_return;
  }
  // The callback is answered before consent is gathered. Gathering it here does not resume the
  // start-up, for which DOInit has to be called again.
  if (!UMP::CanRequestAds()) {
    LogError("UMP ConsentStatus --> " + EnumName(Consent::Get().Status()) + " CanRequestAds: FALSE --> NOT INIT");
    CallIfSet(onInitDone, false);
    co_await UMP::DOGatherConsent(Routine(), true);
    co_return;
  }

  const AdsSettings& settings = AdsManager::SettingsAds();
  // Set before the request goes out, so a second call during the start-up does not start the
  // service twice.
  isInitializing = true;
  rewardReloadMax = interReloadMax = rewardInterReloadMax = bannerReloadMax = settings.autoReLoadMax;
  LogDebug("Init: " + settings.AdmobIds().appId);
  MobileAds::Get().Start(
      {.raiseEventsOnMainThread = true, .pauseAppInBackgroundOnIos = true},
      WhileAlive([=, this](const std::optional<MobileAds::StartStatus>& status) {
        // Has to come first, since it sets the isInit that onInitDone is given on the next line.
        OnStarted(status, loadOnInitDone);
        CallIfSet(onInitDone, isInit);
        LogDebug(status ? fmt::format("Initialize: DONE {} adapters", status->size()) : "Initialize: DONE ");
      }));
}

void AdmobHelper::OnStarted(const std::optional<MobileAds::StartStatus>& status, bool loadOnInitDone) {
  // Cleared on failure too, so that a later DOInit can try again. Without a status isInit stays
  // false.
  isInitializing = false;
  if (!status) return;
  Log::Info(TAG() + "Google Adapter Status Map CHECK ------------------------------------------------");
  for (const auto& [name, state] : *status) {
    Log::Info(fmt::format("{} Google Adapter {} is {}", TAG(), name, EnumName(state)));
  }
  Log::Info(TAG() + "Google Adapter Status Map DONE ------------------------------------------------");
  isInit = true;
  if (loadOnInitDone) ScheduleFirstLoads();
}

// The rewarded interstitial is not among the first loads. It is set up by QueueAdmobStart, by
// RewardInterInit or by the first request to show one.
void AdmobHelper::ScheduleFirstLoads() {
  Delay(FIRST_INTER_LOAD_DELAY, [this] { InterInit(); });
  Delay(FIRST_REWARD_LOAD_DELAY, [this] { RewardInit(); });
}

void AdmobHelper::SetUp(AdType type) {
  const Unit unit = UnitOf(type);
  // The list of ids is taken over on the first call. Later calls keep it, together with its index,
  // and merely ask for another load.
  if (!unit.isInit) unit.unitIds = AdsManager::SettingsAds().AdmobIds().*unit.rules.ids;
  unit.isInit = true;
  unit.load();
}

// Picks a unit id, keeps a held ad that can still be shown and otherwise requests a new one, whose
// answer arrives in OnLoadAnswer. The early returns leave the status as it is. An exception is
// logged here and does not reach the caller.
void AdmobHelper::Load(AdType type) try {
  const Unit unit = UnitOf(type);
  const FormatRules& rules = unit.rules;
  const std::string name = rules.name;
  LogDebug(rules.loadStatus + EnumName(unit.status));
  if (unit.status == AdEvent::LoadRequest) return LogWarning(name + " is loading --> return");
  // A retry can fall due during a show, which loads the next ad itself when it ends.
  if (IsShowUnderWay(unit.status) || !UMP::CanRequestAds()) return;

  // With an empty list the id stays what it was, and the test switch may still replace it on the
  // way to the check for an empty id.
  RotateUnitId(unit.unitIds, unit.unitIdIndex, unit.unitId);
  if (rules.unitSwitched && !unit.unitIds.empty()) LogWarning(rules.unitSwitched);
  unit.unitId = OrTestUnit(unit.unitId, rules.format);
  LogDebug(name + " Load: " + UnitIdText(unit.unitId));
  // Comes before the status is set. Otherwise the format would stand at LoadRequest with no answer
  // to come, and the check above would turn later loads away.
  if (unit.unitId.empty()) return LogWarning(name + " UnitId NULL or Empty --> return");

  if (unit.CanShow()) return MarkReady(type);
  if (unit.ad) {
    try {
      // The slot is emptied before Destroy runs, so even if that throws, the old ad is no longer
      // held.
      std::exchange(unit.ad, nullptr)->Destroy();
    } catch (const std::exception& error) {
      // Passes the exception on to the handler of the whole function, which logs it and gives the
      // load up.
      if (!rules.loadsPastDestroyError) throw;
      AdsManager::LogException(error);
    }
  }
  if (rules.requesting) LogDebug(rules.requesting);
  // The status changes before the request is made, so even an answer that came at once would not
  // be overwritten by LoadRequest.
  SetStatus(unit, AdEvent::LoadRequest);
  MobileAds::Get().LoadFullScreen(rules.format, rules.trimsUnitId ? TrimmedId(unit.unitId) : unit.unitId,
                                  WhileAlive(std::bind_front(&AdmobHelper::OnLoadAnswer, this, type)));
} catch (const std::exception& error) {
  AdsManager::LogException(error);
}

void AdmobHelper::OnLoadAnswer(AdType type, std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
  const Unit unit = UnitOf(type);
  // A request during a load starts a second load, whose answer must not cost the player the ad being watched.
  if (IsShowUnderWay(unit.status)) return;
  // A missing ad counts as a failure even without an error. The handler then gets an empty value,
  // for which NoteLoadFailure neither logs nor moves on to another unit.
  if (!ad || error) return (this->*unit.onLoadFailed)(error ? std::any(*error) : std::any());
  if (unit.rules.loaded) LogDebug(unit.rules.loaded + ad->ResponseInfo());
  unit.ad = std::move(ad);
  MarkReady(type);
}

// Also called from Load when the held ad is still good, so an ad counts as ready by the same path
// whether it is new or kept.
void AdmobHelper::MarkReady(AdType type) {
  if (type == AdType::RewardInter) return RewardInterOnReady();
  type == AdType::Reward ? RewardOnReady({}) : InterOnReady({});
}

void AdmobHelper::NoteLoadFailure(AdType type, const std::any& obj) {
  const auto* error = std::any_cast<AdError>(&obj);
  if (!error) return;
  const Unit unit = UnitOf(type);
  LogError(fmt::format("{0}{1} {2}/{3} {4}Index: {5} {4}: {6}", unit.rules.loadFailed, error->message, unit.reloadCount,
                       unit.reloadMax, unit.rules.unitIdField, unit.unitIdIndex, unit.unitId));
  // Makes the next load try another unit. With three units, a failure at index 2 gives 3, which
  // RotateUnitId wraps to 0.
  ++unit.unitIdIndex;
}

void AdmobHelper::NoteShowFailure(AdType type, const std::any& obj) {
  const Unit unit = UnitOf(type);
  const auto* error = std::any_cast<AdError>(&obj);
  // For both rewarded formats the network's message appears in debug mode only; otherwise the line
  // says "Unknown". Interstitials show it in either mode.
  const bool tellsWhy = error && (unit.rules.showErrorIsPublic || AdsManager::IsDebug());
  LogError(fmt::format("{}{}Error: {} {}/{}", unit.rules.showFailed, type == AdType::Reward ? "" : unit.unitId + " ",
                       tellsWhy ? error->message : "Unknown", unit.reloadCount, unit.reloadMax));
}

// The common path of all three formats: begin the show, wait, check the ad once more and present
// it. If there is no ad, the caller is told and a new load starts.
Routine AdmobHelper::DOShow(AdType type, AdResult onSuccess, std::string placementName, std::string itemName) {
  const Unit unit = UnitOf(type);
  // The first request for a format that is not set up ends here, with the set-up and its first
  // load.
  if (!unit.isInit) co_return SetUp(type);
  // Answered without touching the unit, so the callback and the placement of the running show are
  // kept.
  if (IsShowUnderWay(unit.status)) co_return Tell(onSuccess, AdEvent::ShowNotTime, type);
  unit.placementName = std::move(placementName);
  unit.itemName = std::move(itemName);

  if (unit.CanShow()) {
    LogDebug(unit.rules.ready);
    // The calls name AdAdapter so that the base's version runs. The unqualified names would lead
    // back into DOShow through this class's own methods. Each call gets a copy of onSuccess, which
    // is needed again below if the ad expires.
    Routine begin = type == AdType::Reward  ? AdAdapter::RewardShow(onSuccess)
                    : type == AdType::Inter ? AdAdapter::InterShow(onSuccess)
                                            : DOBeginRewardInterShow(onSuccess);
    co_await begin;
    if (unit.CanShow()) co_return Present(unit);
    // It expired during the wait, so no close will come to undo the pause.
    AdsManager::PauseApp(false);
  }
  // Reached with no ad at the start or with one that expired during the wait. The callback is
  // stored because Conclude is given the unit, not the callback.
  unit.pending = std::move(onSuccess);
  Conclude(unit, unit.rules.nothingToShow);
  // A request from the player starts the count of retries afresh, whatever earlier failures have
  // used up.
  unit.reloadCount = 0;
  unit.load();
}

Routine AdmobHelper::DOBeginRewardInterShow(AdResult onSuccess) {
  ResumeUnlessAdShows();
  // Set before the wait, so a second request during the delay finds a show under way and is
  // answered ShowNotTime.
  SetRewardInterStatus(AdEvent::Show);
  rewardInterReloadCount = 0;
  onRewardInterShowSuccess = std::move(onSuccess);
  co_await UnscaledSeconds(SHOW_DELAY);
  // Pauses just for an ad that is still there. If it expires between this check and the one in
  // DOShow, DOShow lifts the pause.
  if (RewardInterIsReady()) AdsManager::PauseApp(true);
}

// Attaches the handlers before the ad is shown, so that no event is missed. The close handler
// copies the type, because the Unit passed in will be gone when the player closes the ad.
void AdmobHelper::Present(const Unit& unit) {
  FullScreenAd& ad = *unit.ad;
  const AdType type = unit.type;
  ad.onFailed.Subscribe(this, unit.onShowFailed);
  ad.onClosed.Subscribe(this, [this, type] { OnAdClosed(type); });
  ad.onPaid.Subscribe(this, [](const AdValue& value) { AdsManager::LogImpressionData(NETWORK, value); });
  // An interstitial succeeds with its impression, a rewarded format when the reward is earned,
  // hence the separate callback.
  if (type == AdType::Inter) {
    ad.onImpression.Subscribe(this, [this] { InterOnShowSuscess({}); });
    ad.Show();
  } else {
    ad.Show(WhileAlive(std::bind_front(&AdmobHelper::OnRewardEarned, this, type)));
  }
}

void AdmobHelper::OnRewardEarned(AdType type, const std::optional<AdReward>& reward) {
  LogDebug(UnitOf(type).rules.rewardEarned + (reward ? NumberText(reward->amount) + " " + reward->type : ""));
  // Without a reward the status stays as it was, so closing the ad is not taken for a success.
  if (!reward) return;
  if (type == AdType::Reward) return RewardOnShowSuscess(*reward);
  SetRewardInterStatus(AdEvent::ShowSuccess);
  // The reward is told under the type Reward. Taking the callback out of its slot means that the
  // close has nobody left to tell, and the reward is not reported twice.
  Tell(std::exchange(onRewardInterShowSuccess, {}), AdEvent::ShowSuccess, AdType::Reward);
}

void AdmobHelper::OnAdClosed(AdType type) {
  if (type == AdType::Reward) return RewardOnClose({}, {});
  if (type == AdType::Inter) return InterOnClose({}, {});
  RewardInterOnClose();
  adRewardInterUnitIdIndex = 0;
}

// Rewarded ads.

void AdmobHelper::RewardInit() { SetUp(AdType::Reward); }
void AdmobHelper::RewardLoad() { Load(AdType::Reward); }
void AdmobHelper::RewardOnReady(const std::any&) { OnReady(RewardSlot()); }

// Hands back DOShow's routine for the caller to run, whereas ShowVideoRewarded starts it itself.
Routine AdmobHelper::RewardShow(AdResult onSuccess, std::string placementName, std::string itemName) {
  return DOShow(AdType::Reward, std::move(onSuccess), std::move(placementName), std::move(itemName));
}

void AdmobHelper::ShowVideoRewarded(AdResult onSuccess, std::string placementName, std::string itemName) {
  StartRoutine(RewardShow(std::move(onSuccess), std::move(placementName), std::move(itemName)));
}

void AdmobHelper::RewardOnLoadFailed(const std::any& obj) {
  // Goes first, so that the log shows the reload count as it stood at the failure, and the index
  // is already on the next unit when the base handles it.
  NoteLoadFailure(AdType::Reward, obj);
  AdsBase::RewardOnLoadFailed(obj);
}

void AdmobHelper::RewardOnShowFailed(const std::any& obj) {
  NoteShowFailure(AdType::Reward, obj);
  AdsBase::RewardOnShowFailed(obj);
}

void AdmobHelper::RewardOnShowSuscess(const std::any& obj) {
  AdsBase::RewardOnShowSuscess(obj);
  // After an earned reward, retries count from zero and loading goes back to the first unit of the
  // list.
  rewardReloadCount = 0;
  adRewardUnitIdIndex = 0;
}

void AdmobHelper::RewardOnClose(const std::any& obj, const Action& actionOnClose) {
  // Reset before the base handles the close, so a load started from there begins with the first
  // unit.
  adRewardUnitIdIndex = 0;
  AdsBase::RewardOnClose(obj, actionOnClose);
}

// Interstitials.

void AdmobHelper::InterInit() { SetUp(AdType::Inter); }
void AdmobHelper::InterLoad() { Load(AdType::Inter); }
void AdmobHelper::InterOnReady(const std::any&) { OnReady(InterSlot()); }

Routine AdmobHelper::InterShow(AdResult onSuccess, std::string placementName, std::string itemName) {
  return DOShow(AdType::Inter, std::move(onSuccess), std::move(placementName), std::move(itemName));
}

void AdmobHelper::ShowInterstitial(AdResult onSuccess, std::string placementName, std::string itemName) {
  // The arguments are moved into the routine, which thus does not depend on the caller's strings
  // during the show.
  StartRoutine(InterShow(std::move(onSuccess), std::move(placementName), std::move(itemName)));
}

void AdmobHelper::InterOnLoadFailed(const std::any& obj) {
  // As for rewarded ads, the failure is logged and the unit moved on before the base takes over.
  NoteLoadFailure(AdType::Inter, obj);
  AdsBase::InterOnLoadFailed(obj);
}

void AdmobHelper::InterOnShowFailed(const std::any& obj) {
  NoteShowFailure(AdType::Inter, obj);
  AdsBase::InterOnShowFailed(obj);
}

void AdmobHelper::InterOnClose(const std::any& obj, const Action& actionOnClose) {
  // Interstitials go back to the first unit when they close, ahead of the base's own handling.
  adInterAdUnitIdIndex = 0;
  AdsBase::InterOnClose(obj, actionOnClose);
}

// Rewarded interstitials.

void AdmobHelper::SetRewardInterStatus(AdEvent value) { SetStatus(RewardInterSlot(), value); }
void AdmobHelper::RewardInterInit() { SetUp(AdType::RewardInter); }
// Also what the slot's load function calls, so retries pass the same checks for consent and a
// running show as a first load.
void AdmobHelper::RewardInterLoad() { Load(AdType::RewardInter); }
void AdmobHelper::RewardInterOnReady() { SetRewardInterStatus(AdEvent::LoadAvaiable); }

Routine AdmobHelper::RewardInterShow(AdResult onSuccess, std::string placementName, std::string itemName) {
  return DOShow(AdType::RewardInter, std::move(onSuccess), std::move(placementName), std::move(itemName));
}

void AdmobHelper::ShowRewardedInterstitial(AdResult onSuccess, std::string placementName, std::string itemName) {
  StartRoutine(RewardInterShow(std::move(onSuccess), std::move(placementName), std::move(itemName)));
}

void AdmobHelper::RewardInterOnLoadFailed(const std::any& obj) {
  NoteLoadFailure(AdType::RewardInter, obj);
  // The slot brings this format's own retry step and reload limit to the shared handling of
  // failures.
  OnLoadFailed(RewardInterSlot());
}

void AdmobHelper::RewardInterOnShowFailed(const std::any& obj) {
  NoteShowFailure(AdType::RewardInter, obj);
  OnShowFailed(RewardInterSlot());
}

// Ends a show of a rewarded interstitial: the pause is lifted, the caller answered, and the next
// ad requested.
void AdmobHelper::RewardInterOnClose() {
  LogDebug("RewardInterOnClose: " + EnumName(rewardInterStatus));
  AdsManager::PauseApp(false);
  // ShowSuccess here means that OnRewardEarned has run. It has already emptied the callback slot,
  // so what is told below matters for an ad closed before its reward, which counts as Close.
  const AdEvent outcome = rewardInterStatus == AdEvent::ShowSuccess ? AdEvent::ShowSuccess : AdEvent::Close;
  Tell(std::exchange(onRewardInterShowSuccess, {}), outcome, AdType::RewardInter);
  // Must precede the load, since Load returns at once while the status is Show or ShowSuccess.
  SetRewardInterStatus(AdEvent::Close);
  RewardInterLoad();
}

Routine AdmobHelper::DOShowAppOpen(AdResult result, std::string placement, std::string item, float timeOut) {
  // Without an app-open unit the caller gets an empty routine, and `result` is not called.
  if (!appOpen) return {};
  return appOpen->WaitUntilShow(std::move(result), std::move(placement), std::move(item), timeOut);
}

}  // namespace sky

/*
 * Answers a request for an interstitial or a rewarded ad from a constant table of chains, keyed by
 * the requested format and the default network. A walk shows the first step whose condition holds
 * and whose ad is ready, and stops there. If no step qualifies, the default network is asked all
 * the same and AdMob is considered as a back-up, so that a later request may find an ad. The state
 * read on the way, such as readiness, settings and consent, lives in the manager, its adapters and
 * UMP.
 */
#include "ads/AdFallBacks.h"

#include <algorithm>
#include <vector>

#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "platform/core/EnumName.h"
#include "shell/GameData.h"
#include "startup/UMP.h"

namespace sky {
namespace {

using enum AdMediation;
using enum AdType;

/// What a step needs beside a ready ad.
enum Condition { ALWAYS, UNLESS_FORCED_TO_BACK_UP, IF_LISTED, IF_REWARD_MAY_REPLACE };

// The order of the steps in a chain is the order of preference, since the first one that holds
// ends the walk.
struct Step {
  Condition condition;
  AdMediation network;
  AdType format;
  const char* eventSuffix;  ///< null sends no event
  const char* line;         ///< null logs nothing
};

/// Each line is logged after "[AdsManager] ", the name of the flow and a blank.
struct Chain {
  // Together with defaultNetwork this is the key of the chain. The search takes the first match,
  // so a second row with the same pair would not be reached.
  AdType request;
  AdMediation defaultNetwork;
  std::vector<Step> steps;
  const char* nothingReady;
  const char* initFormat;
  const char* initRewardInter;
  const char* noConsent;
  const char* isLoading;  ///< null: a load under way does not hold the back-up back
};

// Dashboards know the events by these names, including those that name the wrong network or format.
// clang-format off
const Chain CHAINS[] = {
    {Inter, IRON,
     {{UNLESS_FORCED_TO_BACK_UP, IRON,  Inter,       nullptr,                    "IRON Show"},
      {IF_LISTED,                MAX,   Inter,       "_iron_max",                "IRON --> MAX Show"},
      {IF_LISTED,                ADMOB, Inter,       "_iron_admob_inter",        "IRON --> ADMOB Show Inter"},
      {IF_LISTED,                ADMOB, RewardInter, "_iron_admob_reward_inter", "IRON --> ADMOB Show Reward Inter"},
      {IF_REWARD_MAY_REPLACE,    IRON,  Reward,      "_Reward",                  "IRON --> IRON Reward"}},
     "IRON --> NOT AVAIABLE --> Try init AdUseBackup",
     "IRON --> NOT AVAIABLE --> ADMOB Init Inter",
     "IRON --> NOT AVAIABLE --> ADMOB Init InterReward",
     "IRON --> ADMOB --> CanRequestAds: FALSE --> RESET",
     "IRON Inter --> IS LOADING"},
    {Inter, MAX,
     {{UNLESS_FORCED_TO_BACK_UP, MAX,   Inter,       nullptr,                    "MAX Show"},
      {IF_LISTED,                IRON,  Inter,       "_max_iron",                "MAX --> IRON Show"},
      {IF_LISTED,                ADMOB, Inter,       "_max_admob_reward",        "MAX --> ADMOB Show"},
      {IF_LISTED,                ADMOB, RewardInter, "_max_admob_reward_inter",  "MAX --> ADMOB Show"},
      {IF_REWARD_MAY_REPLACE,    MAX,   Reward,      "_Reward",                  "MAX --> MAX Reward"}},
     "MAX --> NOT AVAIABLE --> Try init AdUseBackup",
     "MAX --> NOT AVAIABLE --> ADMOB Init Inter",
     "MAX --> NOT AVAIABLE --> ADMOB Init Reward Inter",
     "MAX --> ADMOB --> CanRequestAds: FALSE --> RESET",
     "MAX Inter --> IS LOADING"},
    {Inter, ADMOB,
     {{ALWAYS,                   ADMOB, Inter,       nullptr,                    "ADMOB show"},
      {ALWAYS,                   ADMOB, RewardInter, "_admob_reward_inter",      "ADMOB --> ADMOB Show"},
      {IF_REWARD_MAY_REPLACE,    ADMOB, Reward,      "_Reward",                  "ADMOB Inter --> ADMOB Reward"}},
     "ADMOB Inter --> NOT AVAIABLE --> Try call show again",
     "ADMOB --> NOT AVAIABLE --> ADMOB Init Inter",
     "ADMOB --> NOT AVAIABLE --> ADMOB Init Reward Inter",
     "ADMOB --> CanRequestAds: FALSE --> RESET"},
    {Reward, IRON,
     {{UNLESS_FORCED_TO_BACK_UP, IRON,  Reward,      nullptr,                    nullptr},
      {IF_LISTED,                MAX,   Reward,      "_iron_max",                "IRON --> MAX"},
      {IF_LISTED,                ADMOB, Reward,      "_iron_admob_reward",       "IRON --> ADMOB"},
      {IF_LISTED,                ADMOB, RewardInter, "_iron_admob_reward_inter", "IRON --> ADMOB"}},
     "IRON --> NOT AVAIABLE --> Try init AdUseBackup",
     "IRON --> NOT AVAIABLE --> ADMOB Init Reward",
     "IRON --> NOT AVAIABLE --> ADMOB Init Reward Inter",
     "IRON --> ADMOB --> CanRequestAds: FALSE --> RESET"},
    {Reward, MAX,
     {{UNLESS_FORCED_TO_BACK_UP, MAX,   Reward,      nullptr,                    nullptr},
      {IF_LISTED,                IRON,  Reward,      "_max_iron",                "MAX --> IRON"},
      {IF_LISTED,                ADMOB, Reward,      "_max_admob_reward",        "MAX --> ADMOB"},
      {IF_LISTED,                ADMOB, RewardInter, "_max_admob_reward_inter",  "MAX --> ADMOB RewardInter"}},
     "MAX Inter --> NOT AVAIABLE --> Try init AdUseBackup",
     "MAX --> NOT AVAIABLE --> ADMOB Init Reward",
     "MAX --> NOT AVAIABLE --> ADMOB Init Reward Inter",
     "MAX --> ADMOB --> CanRequestAds: FALSE --> RESET"},
    {Reward, ADMOB,
     {{ALWAYS,                   ADMOB, Reward,      nullptr,                    "ADMOB Show"},
      {ALWAYS,                   ADMOB, RewardInter, "_iron_admob_reward_inter", "ADMOB --> ADMOB RewardInter"}},
     "ADMOB --> NOT AVAIABLE --> Try call show again",
     "ADMOB --> NOT AVAIABLE --> ADMOB Init Reward",
     "ADMOB --> NOT AVAIABLE --> ADMOB Init Reward Inter",
     "ADMOB --> CanRequestAds: FALSE --> RESET"},
};
// clang-format on

AdmobHelper& Admob() { return *AdsManager::instance->admob; }

// Falls through to AdMob for anything but IRON and MAX, NONE included. It dereferences the
// manager, which must exist by then.
AdAdapter& AdapterOf(AdMediation network) {
  if (network == IRON) return *AdsManager::instance->iron;
  if (network == MAX) return *AdsManager::instance->max;
  return Admob();
}

// The flow is named after the requested format, not the one shown: an interstitial request that
// MAX answers with a rewarded ad logs "[AdsManager] ShowInterstitial MAX --> MAX Reward".
void Announce(const Chain& chain, const char* line, LogLevel level = LogLevel::Warning) {
  const std::string flow = chain.request == Inter ? "[AdsManager] ShowInterstitial " : "[AdsManager] ShowVideoReward ";
  if (line) Log::Write(level, flow + line);
}

bool Holds(const Step& step, const ShowRequest& request) {
  // The test switch skips the default network's own ad for IRON and MAX. The chains that default
  // to AdMob use ALWAYS instead, so the switch does not touch them.
  if (step.condition == UNLESS_FORCED_TO_BACK_UP && *AdsManager::TestForceBackup) return false;
  if (step.condition == IF_LISTED && !AdsManager::SettingsAds().IsListed(step.network)) return false;
  if (step.condition == IF_REWARD_MAY_REPLACE && !request.allowsRewardInstead) return false;
  return HasAdReady(step.network, step.format);
}

// RewardInter goes to AdMob without a look at `network`, which fits the table, where each
// RewardInter step names ADMOB.
void Show(AdMediation network, AdType format, const ShowRequest& request) {
  if (format == RewardInter) {
    Admob().ShowRewardedInterstitial(request.onSuccess, request.placementName, request.itemName);
  } else if (format == Reward) {
    AdapterOf(network).ShowVideoRewarded(request.onSuccess, request.placementName, request.itemName);
  } else {
    AdapterOf(network).ShowInterstitial(request.onSuccess, request.placementName, request.itemName);
  }
}

// Passing false keeps DOInit from scheduling its own first interstitial and rewarded loads, so a
// start-up sets up just the format asked for, and the banner if wanted. The lambda copies its
// arguments because AdMob may answer after this function has returned.
Routine DOStartAdmob(AdType format, bool withBanner) {
  const auto setUp = [format, withBanner](bool isStarted) {
    if (!isStarted) return;
    if (format == Inter) Admob().InterInit();
    if (format == Reward) Admob().RewardInit();
    if (format == RewardInter) Admob().RewardInterInit();
    if (withBanner) Admob().BannerInit();
  };
  return Admob().DOInit(setUp, false);
}

void StartBackUp(const Chain& chain) {
  // Just the interstitial chains of IRON and MAX carry this text. For them a load in progress may
  // still bring an ad, so AdMob is left alone for now.
  if (chain.isLoading && AdapterOf(chain.defaultNetwork).StatusInter() == AdEvent::LoadRequest) {
    return Announce(chain, chain.isLoading);
  }
  const AdsSettings& settings = AdsManager::SettingsAds();
  // AdMob does not start without consent, so its start-up is handed to the consent flow and
  // nothing below runs.
  if (!UMP::CanRequestAds()) {
    Announce(chain, chain.noConsent);
    return Dispatcher::Enqueue(UMP::DOGatherConsent(DOStartAdmob(chain.request, settings.useBanner == ADMOB), true));
  }
  if (!settings.IsListed(ADMOB)) return;

  const GameConfig& config = AdsManager::GetGameConfig();
  const bool isSetUp = chain.request == Inter ? Admob().IsInitInter : Admob().IsInitReward;
  // At most one format is queued per call. With MAX as default, adUseBackup on and nothing set up,
  // a rewarded request that finds no ad queues Reward. Once IsInitReward is set, the next such
  // request moves on to RewardInter, if adUseBackupRewardInter allows it.
  if (!isSetUp && (config.adUseBackup || chain.defaultNetwork == ADMOB)) {
    Announce(chain, chain.initFormat);
    QueueAdmobStart(chain.request);
  } else if (config.adUseBackupRewardInter && !Admob().IsInitRewardInter) {
    Announce(chain, chain.initRewardInter);
    QueueAdmobStart(RewardInter);
  }
}

void Walk(const Chain& chain, const ShowRequest& request) {
  for (const Step& step : chain.steps) {
    if (!Holds(step, request)) continue;
    // The default network's own ad on IRON or MAX is the normal case and logs as Info; the other
    // steps log as Warning.
    Announce(chain, step.line, step.condition == UNLESS_FORCED_TO_BACK_UP ? LogLevel::Info : LogLevel::Warning);
    if (step.eventSuffix) {
      AdsManager::LogEvent(
          request.type, "ad_" + EnumName(request.type) + step.eventSuffix,
          AdsManager::ParamsBase(Inter, request.placementName, request.itemName, step.network, "none"));
    }
    return Show(step.network, step.format, request);
  }

  // AdMob's own show sets its format up, so its back-up has to look first.
  if (chain.defaultNetwork == ADMOB) StartBackUp(chain);
  Announce(chain, chain.nothingReady);
  Show(chain.defaultNetwork, request.type, request);
  // Runs after the show call, so the check for a load under way reads the interstitial status as
  // that call left it.
  if (chain.defaultNetwork != ADMOB) StartBackUp(chain);
}

}  // namespace

// `network` has no say for RewardInter, and a format other than the three expected ones would be
// answered as an interstitial.
bool HasAdReady(AdMediation network, AdType format) {
  if (format == RewardInter) return Admob().RewardInterIsReady();
  return format == Reward ? AdapterOf(network).RewardIsReady() : AdapterOf(network).InterIsReady();
}

// True says that a chain was found and walked, not that an ad was shown. On false nothing was
// called, so onSuccess is still the caller's to answer.
bool WalkFallBackChain(const ShowRequest& request) {
  const auto chain = std::ranges::find_if(CHAINS, [&](const Chain& candidate) {
    return candidate.request == request.type && candidate.defaultNetwork == AdsManager::DefaultMediation();
  });
  if (chain == std::end(CHAINS)) return false;
  Walk(*chain, request);
  return true;
}

void QueueAdmobStart(AdType format) { Dispatcher::Enqueue(DOStartAdmob(format, false)); }

}  // namespace sky

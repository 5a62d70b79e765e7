// What the manager does with a status or a paid impression: toasts, counters, analytics and attribution.
#include <algorithm>

#include "ads/AdFallBacks.h"
#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/AdsToast.h"
#include "framework/GameStateManager.h"
#include "framework/Saturate.h"
#include "framework/StringExtend.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Format.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "shell/GameData.h"
#include "shell/UILoading.h"
#include "startup/FirebaseManager.h"

namespace sky {
namespace {

constexpr float NOTICE_SECONDS = 1.5f;
constexpr const char* THANKS = "Thanks for watching video...!";
constexpr int MILESTONES[] = {1, 2, 3, 5, 10, 25, 50, 99};  // ads seen in all
constexpr double MAX_REVENUE = 1000;                        // of one impression; more is a mistake

// The names are sent exactly as written, so changing a letter makes a different event at the
// service. A type without a row sends neither name.
constexpr struct {
  AdType type;
  const char* eligible;
  const char* displayed;
} ATTRIBUTION_EVENTS[] = {
    {AdType::Inter, "af_inters_ad_eligible", "af_inters_displayed"},
    {AdType::Reward, "af_rewarded_ad_eligible", "af_rewarded_ad_displayed"},
    {AdType::Banner, "af_banner_ad_eligible", "af_banner_ad_displayed"},
    {AdType::AppOpen, "af_appopen_ad_eligible", "af_appopen_ad_displayed"},
    {AdType::Mrec, "af_rectanggle_ad_eligible", "af_rectanggle_ad_displayed"},
};

/// An error in the work is logged, and nobody is told.
void EnqueueGuarded(Action work) {
  // The work is moved into the queued job, so it must own what it uses: the caller has returned by
  // the time it runs.
  Dispatcher::Enqueue([work = std::move(work)] {
    try {
      work();
    } catch (const std::exception& error) {
      AdsManager::LogException(error);
    }
  });
}

// An empty text gives the fallback, and "Shop" gives "shop".
std::string LowerOr(std::string_view text, std::string_view whenEmpty) {
  return ToLower(text.empty() ? whenEmpty : text);
}

void SendToAnalytics(std::string_view eventName, const AdsManager::Params& params) {
  FirebaseManager::LogEvent(eventName, EventParams(params.begin(), params.end()));
}

/// Straight to the service, and so also in debug mode.
void SendToAnalytics(AdMediation mediation, AdImpression& impression) {
  using StringExtend::RegexToId;
  impression.firebaseParameter = {
      {FirebaseAnalytics::ParameterAdPlatform, RegexToId(EnumName(mediation))},
      {FirebaseAnalytics::ParameterAdSource, RegexToId(impression.ad_network)},
      {FirebaseAnalytics::ParameterAdUnitName, RegexToId(impression.ad_unit_name)},
      {FirebaseAnalytics::ParameterAdFormat, RegexToId(impression.ad_format)},
      {FirebaseAnalytics::ParameterValue, impression.revenue},
      {FirebaseAnalytics::ParameterCurrency, impression.currency},
      {"country", impression.country},
      {"lifetime_revenue", impression.lifetime_revenue},
  };
  const auto send = [&](const char* name) { Analytics::Get().LogEvent(name, impression.firebaseParameter); };
  const Platform platform = App::Current().facts.platform;
  // Other networks report under two names. ADMOB reports under one name for its platform, and
  // nothing on desktop.
  if (mediation != AdMediation::ADMOB) {
    send(FirebaseAnalytics::EventAdImpression);
    send("paid_ad_impression");
  } else if (platform != Platform::Desktop) {
    send(platform == Platform::Android ? "ad_impression_android" : "ad_impression_ios");
  }
}

AdImpression ReadImpression(const std::optional<AdValue>& data, const AdImpression& last) {
  if (!data) {
    Log::Warning("LogImpressionData: data NULL");
    // The network name stays empty and the revenue 0, so LogImpressionData turns this record away;
    // the last currency and network type are carried over.
    return {.currency = last.currency, .networkType = last.networkType};
  }
  // A micro is a millionth of the currency unit: 12500 micros are 0.0125.
  const double revenue = static_cast<double>(data->micros) / 1e6;
  Log::Info(fmt::format("LogImpressionData: value: {} revenue: {} currency: {} precision: {}", data->micros,
                        FixedText(revenue, 6), data->currencyCode, EnumName(data->precision)));
  // Filled by position, so the order of the first four fields in AdImpression matters; the rest
  // keep their defaults.
  return {"googleadmob", revenue, data->currencyCode, AdRevenueNetwork::GoogleAdMob};
}

void StartBackUpAfterFailedLoad(AdType type, AdMediation mediation) {
  // ADMOB is the back-up here, so its own failed load starts nothing, and neither does any failure
  // when it is not in the list.
  if (mediation == AdMediation::ADMOB || !AdsManager::SettingsAds().IsListed(AdMediation::ADMOB)) return;
  const GameConfig& config = AdsManager::GetGameConfig();
  const AdmobHelper& admob = *AdsManager::instance->admob;
  const bool needsSetUp =
      (type == AdType::Inter && !admob.IsInitInter) || (type == AdType::Reward && !admob.IsInitReward);
  // A format not yet set up on ADMOB is started first. When it already is, or `adUseBackup` is
  // off, the rewarded interstitial can be started instead.
  if (config.adUseBackup && needsSetUp) {
    QueueAdmobStart(type);
  } else if (config.adUseBackupRewardInter) {
    QueueAdmobStart(AdType::RewardInter);
  }
}

}  // namespace

// One status with its own copies of the texts, so that it can wait in the queue after the caller's
// strings are gone.
struct AdsManager::Report {
  AdType type;
  AdEvent event;
  std::string placementName;
  std::string itemName;
  AdMediation mediation;
  std::string unitId;
};

void AdsManager::SetStatus(AdType adType, AdEvent adEvent, std::string placementName, std::string itemName,
                           AdMediation mediation, std::string adUnitId) {
  // Tested when the status is reported, not when it is handled.
  if (!instance) return;
  Report report{adType, adEvent, std::move(placementName), std::move(itemName), mediation, std::move(adUnitId)};
  EnqueueGuarded([report = std::move(report)] { Handle(report); });
}

// One status runs through here as a single guarded job: an exception in one step is logged and the
// steps after it are skipped. Banner and MREC statuses go straight to the listeners and reports,
// so they do not disturb the pacing.
void AdsManager::Handle(const Report& report) {
  const auto& [type, event, placementName, itemName, mediation, unitId] = report;
  if (IsFullScreen(type)) {
    pacing->lastAdEvent = event;
    pacing->lastAdType = type;
    pacing->lastMediation = mediation;
    // Must come before the reports below, whose parameters read the counters: the run's first
    // success is then sent with "in_session" 1, not 0.
    React(report);
    Log("----------" + EnumName(mediation) + " " + EnumName(type) + " " + EnumName(event) + " " + unitId);
  }
  OnStateChanged->Raise(type, event, placementName, itemName);
  // The parameters are taken now, but LogEvent queues the sending once more.
  LogEvent(type, event, ParamsBase(type, placementName, itemName, mediation, unitId));
  LogAppsFlyer(type, event, placementName, itemName);
}

void AdsManager::React(const Report& report) {
  switch (report.event) {
    case AdEvent::LoadRequest:
    case AdEvent::ShowRequest:
      // Sampled as a request begins; InternetStatus repeats this value in later reports until the
      // next request.
      SampleReachability();
      break;
    case AdEvent::LoadNotAvaiable:
      StartBackUpAfterFailedLoad(report.type, report.mediation);
      break;
    case AdEvent::ShowFailed:
    case AdEvent::ShowNotAvailable:
      AdsToast::ShowNotice("Video not ready, please try again...!", NOTICE_SECONDS);
      break;
    case AdEvent::ShowSuccess:
      // An open ad gets no thanks here, but it does at Close.
      if (report.type != AdType::AppOpen) AdsToast::ShowNotice(THANKS, NOTICE_SECONDS);
      CountSuccess(report);
      break;
    case AdEvent::ShowNoInternet:
      AdsToast::ShowNotice("Please check your internet connection...!", NOTICE_SECONDS);
      break;
    case AdEvent::Close:
      AdsToast::ShowNotice(THANKS, NOTICE_SECONDS);
      // CountSuccess has set this time already; setting it again makes the wait run from the
      // closing of the ad, so time spent on the ad does not count.
      SetLastTimeShowAd(App::Current().Now());
      break;
    default:
      break;
  }
}

void AdsManager::CountSuccess(const Report& report) {
  UserData& user = GetUserData();
  // Every full-screen type that is not rewarded counts as an interstitial, and so also feeds the
  // ratio in IsRewardDueInstead. The run's counters and the saved ones move together, and the
  // saved ones stop at their maximum and do not wrap.
  if (IsRewarded(report.type)) {
    ++pacing->totalRewardSuccess;
    user.SetAdRewarded(SaturatingAdd(user.AdRewarded(), int64_t{1}));
  } else {
    ++pacing->totalInterSuccess;
    user.SetAdInterstitial(SaturatingAdd(user.AdInterstitial(), int64_t{1}));
  }
  SetLastTimeShowAd(App::Current().Now());
  // Comes after the counting, because the milestones compare the new total.
  LogEventTotalAds(report.type, report.placementName, report.itemName, report.mediation, report.unitId);
}

void AdsManager::PauseApp(bool pause) {
  Dispatcher::Enqueue([pause] {
    Log("PauseApp " + BoolText(pause));
    // Sound follows `pause` in both directions; the clock below may stay stopped when sound
    // returns.
    AudioListener::SetPaused(pause);
    if (pause) {
      Time::SetScale(0);
    } else if (GameStateManager::CurrentState() != GameState::Pause || UILoading::IsUp()) {
      // The state is still Pause on the way from a pause screen to the menu, and the loading bar needs game time.
      Time::SetScale(1);
    }
  });
}

void AdsManager::SampleReachability() {
  // Being offline wins over the carrier flag, and an online device that is not on a carrier counts
  // as Wifi.
  const AppFacts& facts = App::Current().facts;
  internetStatus = !facts.isOnline     ? Reachability::None
                   : facts.isOnCarrier ? Reachability::Carrier
                                       : Reachability::Wifi;
}

// The enumerator's name is the reported value, so renaming one changes what analytics and
// attribution receive.
std::string AdsManager::InternetStatus() { return EnumName(*internetStatus); }

// The counters are read at the moment of the call. On an exception the result is empty, which
// LogEvent takes as a request for default parameters.
AdsManager::Params AdsManager::ParamsBase(AdType adType, std::string_view placementName, std::string_view itemName,
                                          AdMediation mediation, std::string_view adUnitId) try {
  const UserData& user = GetUserData();
  return {
      {"internet", InternetStatus()},
      {"in_session", std::to_string(TotalSuccess())},
      {"session", std::to_string(user.Session())},
      {"ad_interstitial", std::to_string(user.AdInterstitial())},
      {"ad_rewarded", std::to_string(user.AdRewarded())},
      {"ad_total", std::to_string(user.AdTotal())},
      {"ad_platform", EnumName(mediation)},
      {"placement", LowerOr(placementName, "default")},
      {"item", LowerOr(itemName, "default")},
      {"id", LowerOr(adUnitId, "empty")},
      {"type", EnumName(adType)},
  };
} catch (const std::exception& error) {
  LogException(error);
  LogError(fmt::format("----------{} {} {} {}", EnumName(mediation), EnumName(adType), placementName, adUnitId));
  return {};
}

void AdsManager::LogEvent(AdType adType, std::string eventName, Params eventParams) {
  EnqueueGuarded([adType, name = std::move(eventName), params = std::move(eventParams)] {
    SendToAnalytics(name,
                    params.empty() ? ParamsBase(adType, "default", "default", AdMediation::NONE, "none") : params);
  });
}

void AdsManager::LogEvent(AdType adType, AdEvent adEvent, Params eventParams) {
  // Inter with ShowSuccess becomes "ad_inter_showsuccess".
  LogEvent(adType, ToLower("ad_" + EnumName(adType) + "_" + EnumName(adEvent)), std::move(eventParams));
}

void AdsManager::LogEventTotalAds(AdType adType, std::string placementName, std::string itemName, AdMediation mediation,
                                  std::string adUnitId) {
  EnqueueGuarded([=] {
    const Params params = ParamsBase(adType, placementName, itemName, mediation, adUnitId);
    SendToAnalytics("ad_success", params);
    const int64_t total = GetUserData().AdTotal();
    // A total of 5 sends "ad_success" and also "ad_success_05"; a total of 4 sends just the first.
    // The total is the player's saved one, not that of this run.
    if (std::ranges::count(MILESTONES, total) > 0) SendToAnalytics(fmt::format("ad_success_{:02}", total), params);
  });
}

void AdsManager::LogAppsFlyer(AdType adType, AdEvent adEvent, std::string placementName, std::string itemName) {
  // Loads, requests and failures are not reported to attribution. Of the events that pass,
  // ShowSuccess uses the displayed name and the others the eligible one.
  if (!IsShowUnderWay(adEvent)) return;
  EnqueueGuarded([=] {
    const AttributionValues values{
        {"placement", ToLower(placementName)}, {"item", ToLower(itemName)}, {"internet", ToLower(InternetStatus())}};
    const bool isSuccess = adEvent == AdEvent::ShowSuccess;
    for (const auto& names : ATTRIBUTION_EVENTS) {
      if (names.type == adType) Attribution::Get().SendEvent(isSuccess ? names.displayed : names.eligible, values);
    }
    // A success sends a second event named after the type, such as "ad_inter", even for a type
    // without a row in the table.
    if (isSuccess) Attribution::Get().SendEvent("ad_" + ToLower(EnumName(adType)), values);
  });
}

void AdsManager::LogImpressionData(AdMediation mediation, std::optional<AdValue> data, std::string /*adUnitId*/) {
  EnqueueGuarded([mediation, data = std::move(data)] {
    AdImpression& paid = *lastImpression;
    // `paid` is both the old record and the target. The new one is complete before it is assigned,
    // so the carried-over fields are still intact when read.
    paid = ReadImpression(data, paid);
    const std::string amount = FixedText(paid.revenue, 6);
    // Refuses a record without a network, with no revenue, or above the limit. It has already
    // replaced `lastImpression` by then, but nothing is sent.
    if (paid.ad_network.empty() || paid.revenue <= 0 || paid.revenue > MAX_REVENUE) {
      return Log::Warning("LogImpressionData: " + amount + " ad_network: " + paid.ad_network);
    }
    // Analytics is skipped until Firebase is ready, and `firebaseParameter` then stays empty;
    // attribution is told either way.
    if (*FirebaseManager::AnalyticStatus == FirebaseStatus::Initialized) SendToAnalytics(mediation, paid);
    Attribution::Get().LogAdRevenue(
        paid.ad_network, paid.networkType, paid.revenue, paid.currency,
        {{"country", paid.country}, {"ad_unit", paid.ad_unit_name}, {"ad_type", paid.ad_format}});
    Log(fmt::format("--------> ad_impression {} {} {} {} {} {}", EnumName(mediation), amount, paid.currency,
                    paid.ad_network, paid.ad_unit_name, paid.ad_format));
  });
}

}  // namespace sky

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/AdTypes.h"
#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/MobileAds.h"

namespace sky {

class AdmobHelper;
class AdsBannerArea;
class AdsSettings;
class AdsSplash;
class AdsToast;
class GameConfig;
class IronHelper;
class MaxHelper;
class RectTransform;
class UserData;

/// One paid impression. AdMob tells nothing of the unit, the format, the country or the lifetime revenue.
struct AdImpression {
  /// How revenue is written to the log, whatever the device's own.
  static constexpr const char* culture = "en-US";

  std::string ad_network;
  double revenue = 0;  ///< in units of `currency`
  std::string currency = "USD";
  AdRevenueNetwork networkType = AdRevenueNetwork::IronSource;
  std::string ad_unit_name;
  std::string ad_format;
  std::string country;
  double lifetime_revenue = 0;
  AnalyticsParameters firebaseParameter;  ///< as sent; empty when analytics was not ready
};

/// The game's only door to advertising: it paces full-screen ads, chooses the network, and turns every
/// status into toasts, counters and reports. The first copy lasts for the run.
class AdsManager : public Component {
 public:
  /// (type, event, placement, item)
  using AdsDelegate = Event<AdType, AdEvent, const std::string&, const std::string&>;
  /// Analytics parameters, in order.
  using Params = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* TEMPLATE_NAME = "AdsManager";

  Ref<AdsToast> adsToast;
  Ref<AdsSplash> adsSplash;
  Ref<IronHelper> iron;
  Ref<MaxHelper> max;
  Ref<AdmobHelper> admob;
  bool isDebug = false;
  Ref<RectTransform> parentTransform;  ///< the UI root that the banner areas measure; found when empty

  static inline RunRef<AdsManager> instance;

  // Start-up.

  /// Whether the start-up routine has finished.
  static inline RunLocal<bool> IsInit;
  /// Makes the manager from its template when there is none, and throws when that fails.
  static void CheckInstance();
  static Routine DOInit(bool initBanner);
  static void Init(bool initBanner);

  /// Throws when the asset is missing.
  static AdsSettings& SettingsAds();
  static void SetSettingsAds(std::shared_ptr<AdsSettings> settings) { settingsAds = std::move(settings); }
  static const std::vector<AdMediation>& AdsNetwork();
  static AdMediation DefaultMediation();
  /// Null without a manager.
  static AdmobHelper* ADMOB();
  static float ScreenRatio();

  // Full-screen ads. A request for a format that is not yet set up only sets it up and is never answered.

  static void ShowInterstitial(AdResult onSuccess, std::string placementName = "default",
                               std::string itemName = "default", bool forceToShow = false);
  static void ShowVideoReward(AdResult onSuccess, std::string placementName = "default",
                              std::string itemName = "default");
  static bool InterIsReady();
  static bool RewardIsReady();
  /// True from the request that starts a show until its ad has closed or failed. While it is false, no request
  /// has an answer still to come.
  static bool IsAdShowing();
  static Routine IEShowAdOpen();

  // Banner and MREC.

  static inline RunLocal<bool> IsShowBannerRequest;
  static inline RunLocal<bool> IsShowMrecRequest;
  static inline RunLocal<std::vector<Ref<AdsBannerArea>>> AdsBannerAreaList;

  static void InitBanner();
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  static Routine UpdateBannerArea();
  static void InitMrec(std::vector<std::string> mrecUnitIds);
  static void LoadMrec();
  /// The offset is in dp, with Y up.
  static void ShowMrec(BannerPos position, Int2 offsetPosition);
  static void HideMrec();

  // Pacing.

  static bool IsTimeToShowAds();
  static bool IsTimeToShowAdOpen();
  static DateTime LastTimeShowAd() { return pacing->lastTimeShowAd; }
  static void SetLastTimeShowAd(DateTime time) { pacing->lastTimeShowAd = time; }
  // Of this run.
  static int TotalInterSuccess() { return pacing->totalInterSuccess; }
  static int TotalRewardSuccess() { return pacing->totalRewardSuccess; }
  static int TotalSuccess() { return TotalInterSuccess() + TotalRewardSuccess(); }
  // Of the last status of a full-screen type.
  static AdEvent LastAdEvent() { return pacing->lastAdEvent; }
  static AdType LastAdType() { return pacing->lastAdType; }
  static AdMediation LastMediation() { return pacing->lastMediation; }
  static int SoftCurrencyByReward();
  /// The saved records once they are loaded, and defaults before that.
  static GameConfig& GetGameConfig();
  static UserData& GetUserData();

  // Reporting. All of it is queued on the dispatcher, and so happens a frame or more after the call.

  static inline RunLocal<AdsDelegate> OnStateChanged;
  static inline RunLocal<AdImpression> lastImpression;

  /// Dropped when no manager exists.
  static void SetStatus(AdType adType, AdEvent adEvent, std::string placementName, std::string itemName,
                        AdMediation mediation, std::string adUnitId);
  /// Stops or restarts game time and sound. The clock stays stopped while the game state is `Pause`.
  static void PauseApp(bool pause);
  static void LogImpressionData(AdMediation mediation, std::optional<AdValue> data, std::string adUnitId = {});
  static void LogEvent(AdType adType, std::string eventName, Params eventParams = {});
  static void LogEvent(AdType adType, AdEvent adEvent, Params eventParams = {});
  static void LogEventTotalAds(AdType adType, std::string placementName, std::string itemName, AdMediation mediation,
                               std::string adUnitId);
  static void LogAppsFlyer(AdType adType, AdEvent adEvent, std::string placementName, std::string itemName);
  static Params ParamsBase(AdType adType, std::string_view placementName, std::string_view itemName,
                           AdMediation mediation, std::string_view adUnitId);
  /// "Wifi", "Carrier" or "None", as sampled at the last full-screen request.
  static std::string InternetStatus();

  // Debugging.

  static constexpr std::string_view TestForceBackupName = "TestForceBackup";
  static constexpr std::string_view AdUseTestName = "AdUseTest";
  static constexpr std::string_view AdUseBackupName = "AdUseBackup";
  static constexpr std::string_view AdUseBackupBannerInterName = "AdUseBackupBannerInter";
  static constexpr std::string_view AdUseBackupRewardInterName = "AdUseBackupRewardInter";
  static constexpr std::string_view TestInterstitialName = "TestInterstitial";
  static constexpr std::string_view TestVideoRewardName = "TestVideoReward";
  static constexpr std::string_view TestMrecDefaultName = "TestMrecDefault";
  static constexpr std::string_view RequestReadPhoneStateName = "RequestReadPhoneState";

  /// Makes a default network of ironSource or MAX count as not ready.
  static inline RunLocal<bool> TestForceBackup;

  static void TriggerEvent(std::string_view eventName, bool isOn);
  /// The flag behind an on-off switch; null for any other name.
  static bool* FindSwitch(std::string_view eventName);
  static void TestInterstitial();
  static void TestVideoReward();

  static bool IsDebug() { return instance && instance->isDebug; }
  static void SetIsDebug(bool value);
  // These two write only while `IsDebug`.
  static void Log(std::string_view line);
  static void LogWarning(std::string_view line);
  static void LogError(std::string_view line) { Log::Error(line); }
  static void LogException(const std::exception& error) { Log::Exception(error); }

 private:
  struct Pacing {
    /// Starts ten minutes back, so that the run's first interstitial need not wait.
    DateTime lastTimeShowAd = App::Current().Now() - std::chrono::seconds(600);
    bool isTimeToShowAds = true;
    bool isTimeToShowAdOpen = true;
    int totalInterSuccess = 0;
    int totalRewardSuccess = 0;
    AdEvent lastAdEvent = AdEvent::None;
    AdType lastAdType = AdType::Inter;
    AdMediation lastMediation = AdMediation::NONE;
  };
  struct Report;
  enum class Reachability { None, Wifi, Carrier };

  void Awake() override;
  void Start() override;

  static void RequestShow(AdType type, const AdResult& onSuccess, std::string placementName, std::string itemName);
  static bool PassesInterstitialGates();
  static bool IsRewardDueInstead();
  static bool PassesRewardGate();
  static bool HasWaited(float threshold, std::string_view label);
  static Routine DOWithBannersHidden(Routine show, float timeOut);
  static void SampleReachability();
  static void Handle(const Report& report);
  static void React(const Report& report);
  static void CountSuccess(const Report& report);

  static inline RunLocal<std::shared_ptr<AdsSettings>> settingsAds;
  static inline RunLocal<bool> interToReward;
  static inline RunLocal<BannerPos> lastMrecPos;
  static inline RunLocal<Int2> lastOffsetPosition;
  static inline RunLocal<Reachability> internetStatus;
  static RunLocal<Pacing> pacing;
};

}  // namespace sky

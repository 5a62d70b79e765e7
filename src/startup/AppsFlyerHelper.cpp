/*
 * Brings up the attribution service and passes its answers to the log. DOCheckATT finds the helper
 * through the ATTHelper instance and calls StartSDK, which configures the service before starting
 * it. Either conversion answer then leads to StartAdRevenue, which does its work once.
 */
#include "startup/AppsFlyerHelper.h"

#include "ads/AdsSettings.h"

namespace sky {
namespace {

const std::string TAG = "[AppsFlyer] ";
constexpr int TRACKING_ANSWER_SECONDS = 60;
constexpr float STEP_SECONDS = 0.1f;

}  // namespace

std::string AppsFlyerHelper::DevKey() {
  const auto settings = AdsSettings::Instance();
  return settings ? settings->AppsFlyerDevKey : "";
}

std::string AppsFlyerHelper::AppID() {
  const auto settings = AdsSettings::Instance();
  return settings ? settings->AppleAppId : "";
}

void AppsFlyerHelper::Start() { Attribution::Get().WaitForTrackingAuthorization(TRACKING_ANSWER_SECONDS); }

void AppsFlyerHelper::StartSDK() {
  Attribution& attribution = Attribution::Get();
  attribution.SetDebug(isDebug);
  attribution.Init(DevKey(), AppID(), getConversionData ? this : nullptr);
  attribution.Start();
  // Logs the app id alone; the key passed to Init must stay out of the log.
  if (isDebug) attribution.DebugLog(TAG + "StartSDK", AppID());
}

Routine AppsFlyerHelper::RequestAuthorization() {
  Log::Info(TAG + "RequestAuthorization...");
  co_await Seconds(STEP_SECONDS);
}

void AppsFlyerHelper::onConversionDataSuccess(const std::string& conversionData) {
  Attribution::Get().DebugLog(TAG + "onConversionDataSuccess", conversionData);
  StartAdRevenue();
}

void AppsFlyerHelper::onConversionDataFail(const std::string& error) {
  Log::Error(TAG + "onConversionDataFail: " + error);
  // A failed answer starts the module too, so ad revenue does not depend on conversion data being
  // available.
  StartAdRevenue();
}

void AppsFlyerHelper::onAppOpenAttribution(const std::string& attributionData) {
  Attribution::Get().DebugLog(TAG + "onAppOpenAttribution", attributionData);
}

void AppsFlyerHelper::onAppOpenAttributionFailure(const std::string& error) {
  Log::Error(TAG + "onAppOpenAttributionFailure: " + error);
}

void AppsFlyerHelper::StartAdRevenue() {
  // Sets the flag and reads its old value in one step, so a second conversion answer ends here.
  if (std::exchange(isAppsFlyerAdRevenueStarted, true)) return;
  Attribution::Get().SetAdRevenueDebug(isDebug);
  Attribution::Get().StartAdRevenue();
  Log::Info(TAG + "AppsFlyerAdRevenue Start");
}

void ATTHelper::Awake() {
  instance = *this;
  if (!appsFlyerHelper) appsFlyerHelper = Get<AppsFlyerHelper>();
}

Routine ATTHelper::DOCheckATT() {
  co_await Seconds(STEP_SECONDS);
  // Without an instance or a helper, the routine just waits out its two pauses, 0.2 seconds
  // together.
  if (const Ref<AppsFlyerHelper> helper = GetAppsFlyerHelper()) helper->StartSDK();
  co_await Seconds(STEP_SECONDS);
}

}  // namespace sky

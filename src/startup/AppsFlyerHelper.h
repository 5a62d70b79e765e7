#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/services/Attribution.h"

namespace sky {

/// Starts the attribution service and, on its first conversion answer, the ad-revenue module.
/// Events and revenue go straight to `Attribution::Get()`.
class AppsFlyerHelper : public Component, public ConversionListener {
 public:
  bool isDebug = false;
  /// Without it no conversion answer comes, so the ad-revenue module is never started.
  bool getConversionData = true;

  /// A secret: never write it to a log.
  static std::string DevKey();
  static std::string AppID();

  void StartSDK();
  static Routine RequestAuthorization();

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

 private:
  void Start() override;
  void StartAdRevenue();

  bool isAppsFlyerAdRevenueStarted = false;
};

/// The launch's attribution step.
class ATTHelper : public Component {
 public:
  static inline RunRef<ATTHelper> instance;

  Ref<AppsFlyerHelper> appsFlyerHelper;  ///< taken from the same object when unset

  /// Empty without an instance.
  static Ref<AppsFlyerHelper> GetAppsFlyerHelper() { return instance ? instance->appsFlyerHelper : nullptr; }
  static Routine DOCheckATT();

 private:
  void Awake() override;
};

}  // namespace sky

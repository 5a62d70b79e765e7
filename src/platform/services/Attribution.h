#pragma once

#include <map>
#include <string>

#include "platform/core/Ref.h"

namespace sky {

using AttributionValues = std::map<std::string, std::string>;

/// The network that an ad's revenue came through.
enum class AdRevenueNetwork { IronSource, ApplovinMax, GoogleAdMob };

/// Hears where an installation or a launch came from.
class ConversionListener {
 public:
  virtual ~ConversionListener() = default;

  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

/// The attribution service and its ad-revenue module.
class Attribution {
 public:
  static Attribution& Get();
  virtual ~Attribution() = default;

  virtual void SetDebug(bool isDebug) = 0;
  /// Reaches the log only in the service's debug mode.
  virtual void DebugLog(const std::string& method, const std::string& text) = 0;
  /// Holds the first data back for the player's answer on tracking, where the platform asks for one.
  virtual void WaitForTrackingAuthorization(int seconds) = 0;
  /// `listener` is a `ConversionListener`, or empty. `devKey` is a secret.
  virtual void Init(const std::string& devKey, const std::string& appId, Ref<Object> listener) = 0;
  virtual void Start() = 0;
  virtual std::string InstallId() = 0;
  virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;

  virtual void SetAdRevenueDebug(bool isDebug) = 0;
  virtual void StartAdRevenue() = 0;
  virtual void LogAdRevenue(const std::string& monetizationNetwork, AdRevenueNetwork network, double revenue,
                            const std::string& currency, const AttributionValues& extraValues) = 0;
};

}  // namespace sky

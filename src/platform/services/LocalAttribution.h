/*
 * Combines the attribution interface with an event journal, and exposes counters and settings that
 * show which calls were made. Starting, waiting for tracking and starting ad revenue are
 * independent here: none checks that another came first.
 */
#pragma once

#include "platform/services/Attribution.h"
#include "platform/services/EventJournal.h"
#include "platform/services/StandIn.h"

namespace sky {

/// Writes to attribution.jsonl. Revenue is the event "ad_revenue" there, with "monetization_network",
/// "mediation_network", "revenue", "currency" and the extra values. Every installation is organic.
class LocalAttribution : public Attribution, public EventJournal {
 public:
  LocalAttribution() : EventJournal("attribution.jsonl") {}

  Responder conversion;
  int starts = 0;
  int adRevenueStarts = 0;
  // Only remembers the last value asked for; Start does not wait for it.
  int trackingWaitSeconds = 0;

  void SetDebug(bool isDebug) override { isLogging = isDebug; }
  void DebugLog(const std::string& method, const std::string& text) override;
  void WaitForTrackingAuthorization(int seconds) override { trackingWaitSeconds = seconds; }
  void Init(const std::string& devKey, const std::string& appId, Ref<Object> listener) override;
  void Start() override;
  std::string InstallId() override;
  void SendEvent(const std::string& name, const AttributionValues& values) override;

  void SetAdRevenueDebug(bool isDebug) override { isLoggingRevenue = isDebug; }
  void StartAdRevenue() override { ++adRevenueStarts; }
  void LogAdRevenue(const std::string& monetizationNetwork, AdRevenueNetwork network, double revenue,
                    const std::string& currency, const AttributionValues& extraValues) override;

 private:
  // Held as a plain Object and cast to ConversionListener when a result is delivered.
  Ref<Object> conversionListener;
  // The two logging switches are separate: this one governs DebugLog, the next one the revenue
  // line in LogAdRevenue.
  bool isLogging = false;
  bool isLoggingRevenue = false;
};

}  // namespace sky

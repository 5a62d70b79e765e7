/*
 * Joins the analytics interface to an event journal, so that what the game logs through one can be
 * read back through the other.
 */
#pragma once

#include <map>
#include <string>

#include "platform/services/Analytics.h"
#include "platform/services/EventJournal.h"
#include "platform/services/StandIn.h"

namespace sky {

/// Writes to analytics.jsonl. A user property is the event "user_property" there, a crash report "exception".
class LocalAnalytics : public Analytics, public EventJournal {
 public:
  LocalAnalytics() : EventJournal("analytics.jsonl") {}

  Responder dependencyCheck;
  // Holds the last value set for each name; earlier values remain only as journal events.
  std::map<std::string, std::string> userProperties;

  void CheckAndFixDependencies(DependencyHandler onDone) override;
  void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void ReportException(const std::exception& error) override;
  std::string DeviceId() override;

 private:
  // Collection starts off, so events logged before SetCollectionEnabled(true) are lost.
  bool isCollecting = false;
};

}  // namespace sky

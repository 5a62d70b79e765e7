/*
 * Turns analytics calls into journal records while collection is on, and drops them otherwise.
 * Exceptions go through LogEvent, so the same switch governs them.
 */
#include "platform/services/LocalAnalytics.h"

namespace sky {

Analytics& Analytics::Get() { return StandIn<LocalAnalytics>(); }

void LocalAnalytics::CheckAndFixDependencies(DependencyHandler onDone) {
  const auto reply = [onDone](bool succeeded) {
    onDone(succeeded ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
  };
  dependencyCheck.Reply(reply, /*needsNetwork=*/false);
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  if (isCollecting) Record({name, parameters});
}

// With collection off the property is neither remembered nor recorded, and it is not replayed when
// collection is switched on later.
void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  if (!isCollecting) return;
  userProperties[name] = value;
  Record({"user_property", {{name, value}}});
}

void LocalAnalytics::ReportException(const std::exception& error) {
  LogEvent("exception", {{"message", error.what()}});
}

std::string LocalAnalytics::DeviceId() { return InstallationId("analyticsDeviceId"); }

}  // namespace sky

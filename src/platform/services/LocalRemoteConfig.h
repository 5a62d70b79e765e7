#pragma once

#include <optional>
#include <string_view>

#include "platform/services/RemoteConfig.h"
#include "platform/services/StandIn.h"

namespace sky {

/// Fetches from remote_config.json in the data folder, a flat JSON object.
/// No file is a success with no values; a malformed one is a failed fetch.
class LocalRemoteConfig : public RemoteConfig {
 public:
  static constexpr char FILE_NAME[] = "remote_config.json";

  Responder setDefaults;
  Responder fetch;
  /// What a fetch reports when it is set to answer with an error.
  FetchInfo failure{LastFetchStatus::Failure, FetchFailureReason::Error};

  /// Nothing unless `json` is an object. Members that are no text, number or flag are left out.
  static std::optional<RemoteValues> Parse(std::string_view json);

  void SetDefaults(RemoteValues defaults, std::function<void(const ServiceTask&)> onDone) override;
  void Fetch(std::chrono::hours cacheExpiry, Action onDone) override;
  FetchInfo Info() const override { return info; }
  void Activate(Action onDone) override;
  const RemoteValues& Values() const override { return values; }

 private:
  void ReadFile();
  void Merge();

  FetchInfo info;
  RemoteValues installed, fetched, activated, values;
};

}  // namespace sky

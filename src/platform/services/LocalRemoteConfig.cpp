/*
 * Moves values through stages, with a JSON file as the source of a fetch. Fetch refills only the
 * fetched set, so what Values returns stays as it was until Activate copies that set and Merge
 * rebuilds the result. Defaults are kept apart, so either side can be replaced without losing the
 * other.
 */
#include "platform/services/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace sky {
namespace {

/// Text values end up in the save file, so their size is bounded here.
constexpr size_t MAX_FILE_BYTES = 64 << 10;

}  // namespace

RemoteConfig& RemoteConfig::Get() { return StandIn<LocalRemoteConfig>(); }

std::optional<RemoteValues> LocalRemoteConfig::Parse(std::string_view json) {
  if (json.size() > MAX_FILE_BYTES) return std::nullopt;
  // With exceptions off, malformed JSON yields a discarded value, which is no object and so fails
  // the next check.
  const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;

  RemoteValues parsed;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) parsed[key] = {value.get<std::string>()};
    // The number 5 becomes "5" and true becomes "true", spellings that RemoteValue can read back.
    if (value.is_number() || value.is_boolean()) parsed[key] = {value.dump()};
  }
  return parsed;
}

void LocalRemoteConfig::SetDefaults(RemoteValues defaults, std::function<void(const ServiceTask&)> onDone) {
  const auto reply = [this, defaults = std::move(defaults), onDone](bool succeeded) {
    if (!succeeded) {
      const ServiceError error(1, "The defaults could not be installed");
      return onDone({ServiceTask::State::Faulted, {std::make_exception_ptr(error)}});
    }
    installed = defaults;
    Merge();
    onDone({});
  };
  setDefaults.Reply(reply, /*needsNetwork=*/false);
}

void LocalRemoteConfig::Fetch(std::chrono::hours cacheExpiry, Action onDone) {
  // With an expiry of 12 hours, a success at 09:00 is reused until 21:00; after a failure the next
  // call fetches again.
  const bool isCached = info.status == LastFetchStatus::Success && App::Current().Now() < info.fetchTime + cacheExpiry;
  if (isCached) return Dispatcher::Enqueue(std::move(onDone));

  info.status = LastFetchStatus::Pending;
  fetch.Reply([this, onDone](bool succeeded) {
    if (succeeded) {
      ReadFile();
    } else {
      info = failure;
    }
    onDone();
  });
}

void LocalRemoteConfig::Activate(Action onDone) {
  activated = fetched;
  Merge();
  Dispatcher::Enqueue(std::move(onDone));
}

void LocalRemoteConfig::ReadFile() {
  try {
    std::optional<RemoteValues> parsed = Parse(Files::Read(FILE_NAME).value_or("{}"));
    if (!parsed) throw std::runtime_error("it is not a JSON object, or is too large");
    // Reached only after a good parse, so a failed read keeps the values fetched before.
    fetched = std::move(*parsed);
    info = {.status = LastFetchStatus::Success, .fetchTime = App::Current().Now()};
  } catch (const std::exception& error) {
    // The file is the operator's and stays where it is, to be corrected.
    Log::Warning(std::string(FILE_NAME) + " cannot be used: " + error.what());
    info = {LastFetchStatus::Failure, FetchFailureReason::Error};
  }
}

void LocalRemoteConfig::Merge() {
  values = activated;
  // insert skips keys already present, so an activated value wins over a default of the same name.
  values.insert(installed.begin(), installed.end());
}

}  // namespace sky

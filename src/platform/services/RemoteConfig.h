#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/App.h"

namespace sky {

/// A failure that the service itself reports.
struct ServiceError : std::runtime_error {
  ServiceError(int errorCode, const std::string& message) : std::runtime_error(message), code(errorCode) {}

  int code;
};

/// How a request to the service ended.
struct ServiceTask {
  enum class State { Running, Completed, Canceled, Faulted };

  State state = State::Completed;
  std::vector<std::exception_ptr> errors = {};
};

/// A remote value is text. Reading it as a type that it does not spell throws.
struct RemoteValue {
  std::string text;

  int64_t LongValue() const;
  double DoubleValue() const;
  bool BooleanValue() const;
};

using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

enum class LastFetchStatus { None, Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::None;
  FetchFailureReason failureReason = FetchFailureReason::Invalid;
  DateTime fetchTime = {};
  DateTime throttledEndTime = {};
};

/// The remote-configuration service. Every answer comes on the main thread.
class RemoteConfig {
 public:
  static RemoteConfig& Get();
  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(RemoteValues defaults, std::function<void(const ServiceTask&)> onDone) = 0;
  /// Values fetched less than `cacheExpiry` ago are not fetched again. `Info` tells how it went.
  virtual void Fetch(std::chrono::hours cacheExpiry, Action onDone) = 0;
  virtual FetchInfo Info() const = 0;
  /// Puts the fetched values into force.
  virtual void Activate(Action onDone) = 0;
  /// The defaults, overlaid with the activated values.
  virtual const RemoteValues& Values() const = 0;
};

}  // namespace sky

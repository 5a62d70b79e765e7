#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Format.h"
#include "platform/services/Analytics.h"
#include "platform/services/RemoteConfig.h"

namespace sky {

class ItemData;

enum class FirebaseStatus {
  UnAvailable,
  Checking,
  Available,
  Initialing,
  Initialized,
  Getting,
  Completed,
  Faulted,
  Canceled,
  TimeOut,
  NoInternet,
  UnkownError,
  Success,
  Fetching,
  Pending,
};

/// The value of an event's parameter or of a user property: a number, a text, a flag, a member of an
/// enumeration, or missing.
class EventValue {
 public:
  EventValue() = default;
  EventValue(std::string value) : text(std::move(value)), isFreeText(true) {}
  EventValue(std::string_view value) : EventValue(std::string(value)) {}
  EventValue(const char* value) : EventValue(std::string(value)) {}
  EventValue(bool value) : text(BoolText(value)) {}
  template <std::integral Integer>
  EventValue(Integer value) : text(std::to_string(value)), number(static_cast<int64_t>(value)) {}
  template <std::floating_point Real>
  EventValue(Real value) : text(NumberText(value)), number(static_cast<double>(value)) {}
  template <class Enum>
  requires std::is_enum_v<Enum> EventValue(Enum value) : text(EnumName(value)) {}

  bool IsMissing() const { return !text; }
  const std::string& Text() const { return text.value(); }
  /// Numbers stay numbers, and a CamelCase text without "_" becomes snake_case.
  AnalyticsValue ToParameter() const;

 private:
  std::optional<std::string> text;
  std::optional<AnalyticsValue> number;
  bool isFreeText = false;
};

using EventParams = std::vector<std::pair<std::string, EventValue>>;

/// Starts the analytics service, sends every event and user property, and fetches the remote configuration.
/// Failures are log lines and statuses; nothing is thrown to a caller.
///
///     FirebaseManager::LogEvent(FirebaseEvent::SCREEN_HOME_CLICK_EVENT,
///                               {{FirebaseEvent::BUTTON_PARAM, FirebaseEvent::PLAY_VALUE}});
class FirebaseManager : public Component {
 public:
  using StatusCallback = std::function<void(FirebaseStatus)>;

  static inline const std::string TAG = "Firebase ";

  static inline RunRef<FirebaseManager> instance;
  /// Events are sent only while it is `Initialized`.
  static inline RunLocal<FirebaseStatus> AnalyticStatus{FirebaseStatus::Initialing};
  static inline RunLocal<FirebaseStatus> RemoteStatus{FirebaseStatus::Initialing};
  static inline RunLocal<FirebaseStatus> MessageStatus{FirebaseStatus::Initialing};
  static inline RunLocal<RemoteValues> DefaultRemoteConfig;

  /// The result of the dependency check; `Faulted` when no manager exists.
  static FirebaseStatus Status();
  static void SetStatus(FirebaseStatus value);
  static bool IsConnected();

  /// Checks the service's dependencies, switches analytics on and installs the defaults.
  /// The check and the defaults each get `timeOut` seconds of game time.
  static Routine DoCheckStatus(RemoteValues remoteDefaultConfig, float timeOut);

  /// Dropped until analytics is ready, and in debug mode. The name is cut to 32 characters and lower-cased.
  static void LogEvent(std::string_view eventName, const EventParams& dictionary = {});
  static void SetUser(std::string_view title, const EventValue& property);
  static void SetUserId();
  static void LogItem(std::string_view eventName, const ItemData& item);
  static void LogStatus();
  static FirebaseStatus LogTaskCompletion(const ServiceTask& task, const std::string& operation);

  // These go to the service as they are, also in debug mode.
  static void LogEarnVirtualCurrency(int value, const std::string& name);
  static void LogSpendVirtualCurrency(int value, const std::string& name);
  static void LogTutorial(int step, bool complete, int totalStep);
  static void LogLevelUp(int level, const std::string& levelName, const std::string& characterId,
                         const std::string& gameMode);
  static void LogLevelStart(int index, const std::string& levelName);
  static void LogLevelEnd(int index, const std::string& levelName);
  static void LogException(const std::exception& exception);
  static void LogATTrackingStatus();

  /// Fetches and activates, and reports exactly one status.
  static Routine DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut);
  static void FetchAsync(StatusCallback status, int cacheExpirationHours);

  // Each answers the default for a key that is unknown or whose value is not of the type.
  static std::string RemoteGetValueString(const std::string& title, const std::string& defaultValue);
  static int RemoteGetValueInt(const std::string& title, int defaultValue);
  static bool RemoteGetValueBoolean(const std::string& title, bool defaultValue);
  static float RemoteGetValueFloat(const std::string& title, float defaultValue);
  static std::optional<std::vector<uint8_t>> RemoteGetValueArray(const std::string& title);

 private:
  void Awake() override;

  /// Shared with the dependency check, which may answer on another thread and after this is gone.
  std::shared_ptr<std::atomic<FirebaseStatus>> status =
      std::make_shared<std::atomic<FirebaseStatus>>(FirebaseStatus::UnAvailable);
};

}  // namespace sky

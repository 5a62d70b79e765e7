/*
 * Sends analytics events and reads remote configuration, with status values deciding what may run.
 * DoCheckStatus comes first: it checks the dependencies, enables analytics and installs the remote
 * defaults. DoFetchRemoteData needs those defaults, and its result travels from FetchAsync through
 * OnFetched to ReportFetch, which settles RemoteStatus and tells the caller. Events pass
 * IsAnalyticsReady before they are sent, and the remote getters fall back on the caller's default
 * when a value is absent or cannot be converted.
 */
#include "startup/FirebaseManager.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/ItemData.h"
#include "framework/Singleton.h"
#include "platform/services/Attribution.h"
#include "shell/DataManager.h"
#include "shell/DebugMode.h"

namespace sky {
namespace {

using namespace FirebaseAnalytics;
using Manager = FirebaseManager;

constexpr size_t MAX_EVENT_NAME = 32;  // characters

// Must stay above FETCH_TAG, which is built from it: constants in one source are initialised in
// the order of their declaration.
const std::string FETCH = "DoFetchRemoteData";
const std::string FETCH_TAG = Manager::TAG + FETCH;
const std::string REMOTE_TAG = "-------> " + Manager::TAG + "Remote: ";

std::string WithDottedI(std::string_view text) { return ReplaceAll(text, "ı", "i"); }

// Puts an underscore before a capital that follows a letter or digit, then lowers the whole:
// "FreeCoins" becomes "free_coins" and "ABTest" becomes "a_b_test". In "Free Coins" the space
// already parts the words, so none is added.
std::string ToSnakeCase(std::string_view text) {
  const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
  const auto isLetterOrDigit = [&](char c) { return isCapital(c) || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  std::string split;
  for (const char c : text) {
    if (isCapital(c) && !split.empty() && isLetterOrDigit(split.back())) split += '_';
    split += c;
  }
  return ToLower(split);
}

// Writes the fields in record order and calls itself for nested records. The visitor picks the
// notation by the type of pointer that a field holds.
std::string ToJson(const NrbfRecord& record) {
  const auto valueText = []<class Target>(const Target& target) -> std::string {
    if constexpr (std::is_same_v<Target, NrbfRecord>) {
      return ToJson(target);
    } else if constexpr (std::is_same_v<Target, NrbfEnum>) {
      // The enum's address comes untyped and is read as 32 bits, so an enum in a saved record must
      // have that width.
      return std::to_string(*static_cast<const int32_t*>(target.value));
    } else if constexpr (std::is_same_v<Target, std::string*>) {
      // The debug format adds the quotes and escapes quotes and line breaks inside the text.
      return fmt::format("{:?}", *target);
    } else {
      return fmt::format("{}", *target);
    }
  };
  std::string members;
  for (const NrbfField& field : record.fields) {
    members += fmt::format("{}\"{}\":{}", members.empty() ? "" : ",", field.name, std::visit(valueText, field.target));
  }
  return "{" + members + "}";
}

/// Warns when the answer is no.
bool IsAnalyticsReady(const std::string& warningSuffix = {}, bool hasValue = true) {
  if (!Manager::instance) {
    Log::Warning(Manager::TAG + "NULL");
    return false;
  }
  // A missing value is refused even when analytics is ready; the warning then names the status
  // Initialized.
  if (hasValue && *Manager::AnalyticStatus == FirebaseStatus::Initialized) return true;
  Log::Warning(Manager::TAG + "AnalyticStatus: " + EnumName(*Manager::AnalyticStatus) + warningSuffix);
  return false;
}

// For names and parameters that must arrive as written. Unlike LogEvent, it neither rewrites them
// nor holds events back in debug mode.
void SendUnchanged(const std::string& name, const AnalyticsParameters& parameters) {
  if (IsAnalyticsReady()) Analytics::Get().LogEvent(name, parameters);
}

/// Waits while `read` gives `status`, for `timeOut` seconds of game time at most.
Routine DOWaitWhile(FirebaseStatus (*read)(), FirebaseStatus status, float timeOut, float* elapsed) {
  // The status is tested before the first wait, so one that has already changed costs no frame.
  // The time goes to the caller's variable, which must outlive the routine, so that the caller can
  // report it.
  for (*elapsed = 0; read() == status && *elapsed < timeOut;) {
    *elapsed += Time::Delta();
    co_await NextFrame();
  }
}

FirebaseStatus CurrentRemoteStatus() { return *Manager::RemoteStatus; }

// An exception ends in UnkownError instead of reaching the launch; IsAnalyticsReady then keeps
// refusing events.
void EnableAnalytics() {
  try {
    Manager::AnalyticStatus = FirebaseStatus::Initialing;
    Log::Info(Manager::TAG + "Analytics Initialing");
    Analytics::Get().SetCollectionEnabled(true);
    Manager::AnalyticStatus = FirebaseStatus::Initialized;
    Log::Info(Manager::TAG + "Analytics Initialized");
  } catch (const std::exception& error) {
    Log::Error(Manager::TAG + "Analytics Initialized " + error.what());
    Manager::AnalyticStatus = FirebaseStatus::UnkownError;
  }
}

void InstallDefaults(RemoteValues defaults) {
  // Copied here because the map itself is moved into SetDefaults below.
  Manager::DefaultRemoteConfig = defaults;
  // Set before the call, so that a callback arriving at once is not overwritten.
  Manager::RemoteStatus = FirebaseStatus::Initialing;
  Log::Info(Manager::TAG + "RemoteConfig Initialing");
  try {
    RemoteConfig::Get().SetDefaults(std::move(defaults), [](const ServiceTask& task) {
      // A successful task gives Completed, the status that DoFetchRemoteData insists on.
      Manager::RemoteStatus = Manager::LogTaskCompletion(task, Manager::TAG + "RemoteConfig SetDefaultsAsync");
    });
  } catch (const std::exception& error) {
    Manager::RemoteStatus = FirebaseStatus::Faulted;
    Log::Error(Manager::TAG + "RemoteConfig Initialized " + error.what());
  }
}

// The prefix takes 18 characters with its underscore, which leaves 14 for the status name before
// LogEvent cuts the text at 32.
void LogFetchEvent(FirebaseStatus status) { Manager::LogEvent(FETCH + "_" + EnumName(status)); }

/// Only the first outcome of a fetch counts; a later one repeats its event.
void ReportFetch(const Manager::StatusCallback& callback, FirebaseStatus outcome) {
  // After a time-out the status is TimeOut, so an answer that comes late finds no Fetching here:
  // the callback is not called a second time, and the TimeOut event is logged again.
  if (*Manager::RemoteStatus == FirebaseStatus::Fetching) {
    // Stored before the callback runs, so that a callback reading RemoteStatus sees the outcome.
    Manager::RemoteStatus = outcome;
    CallIfSet(callback, outcome);
  }
  LogFetchEvent(*Manager::RemoteStatus);
}

// Fetched values take effect only on activation, so Success is reported from inside its callback
// and not when the fetch ends. The callback may run after this function has returned and therefore
// holds copies.
void ActivateFetched(DateTime fetchTime, Manager::StatusCallback report) {
  RemoteConfig::Get().Activate([fetchTime, report] {
    Log::Info(FETCH_TAG + " Remote data loaded and ready (last fetch time " + DateTimeText(fetchTime) + ").");
    std::string listing = FETCH_TAG;
    for (const auto& [key, value] : RemoteConfig::Get().Values()) listing += "\n" + key + ": " + value.text;
    Log::Info(listing);
    CallIfSet(report, FirebaseStatus::Success);
  });
}

/// The error line's ending, and the status to report.
std::pair<std::string, FirebaseStatus> DescribeFailedFetch(const FetchInfo& info) {
  // Pending and unexpected statuses are settled first, because failureReason is consulted only for
  // a real failure. Throttling is reported as TimeOut, with the end of the block in the text
  // alone.
  if (info.status == LastFetchStatus::Pending) return {" Latest Fetch call still pending.", FirebaseStatus::Pending};
  if (info.status != LastFetchStatus::Failure) return {" Unkown " + EnumName(info.status), FirebaseStatus::UnAvailable};

  const std::string failure = " LastFetchStatus.Failure: ";
  switch (info.failureReason) {
    case FetchFailureReason::Throttled:
      return {failure + "Throttled -> until " + DateTimeText(info.throttledEndTime), FirebaseStatus::TimeOut};
    case FetchFailureReason::Error:
      return {failure + " Error -> Unknown reason", FirebaseStatus::UnkownError};
    default:
      return {failure + EnumName(info.failureReason), FirebaseStatus::UnAvailable};
  }
}

// Success returns early; the failures, thrown or reported, gather in one pair so that they share
// the log line and the report at the end.
void OnFetched(const Manager::StatusCallback& report) {
  std::pair<std::string, FirebaseStatus> failure;
  try {
    const FetchInfo info = RemoteConfig::Get().Info();
    if (info.status == LastFetchStatus::Success) {
      Log::Info(FETCH_TAG + " Fetch completed successfully!");
      // Once the wait has timed out, the values are not activated, so they do not change under a
      // game that has gone on without them.
      if (*Manager::RemoteStatus == FirebaseStatus::Fetching) ActivateFetched(info.fetchTime, report);
      return;
    }
    failure = DescribeFailedFetch(info);
  } catch (const ServiceError& error) {
    failure = {std::string(" FirebaseException: ") + error.what(), FirebaseStatus::UnkownError};
  } catch (const std::exception& error) {
    failure = {std::string(" Exception: ") + error.what(), FirebaseStatus::UnkownError};
  }
  Log::Error(FETCH_TAG + failure.first);
  CallIfSet(report, failure.second);
}

/// `errorTag` begins the error line when `convert` throws.
template <class T, class Convert>
T ReadRemote(const std::string& title, T defaultValue, const std::string& errorTag, Convert convert) {
  // The default serves when the title is absent, when the lookup throws and when the conversion
  // throws. A converter can therefore refuse a value simply by throwing.
  try {
    const RemoteValues& values = RemoteConfig::Get().Values();
    if (const auto found = values.find(title); found != values.end()) return convert(found->second);
    Log::Warning(REMOTE_TAG + title + " NOT FOUND");
  } catch (const std::exception& error) {
    Log::Error(errorTag + title + " Exception: " + error.what());
    Log::Exception(error);
  }
  return defaultValue;
}

template <class T>
T LogRemote(const std::string& title, T value) {
  // EventValue turns text, whole numbers and booleans into text alike, so one template serves the
  // getters. The value is handed back so that they can log and return in one expression.
  Log::Info(REMOTE_TAG + title + " | " + EventValue(value).Text());
  return value;
}

}  // namespace

AnalyticsValue EventValue::ToParameter() const {
  // Numbers stay numbers. Free text without an underscore is put into snake case, so "FreeCoins"
  // is sent as "free_coins", while "Free_Coins" counts as already divided and keeps its capitals.
  if (number) return *number;
  if (!isFreeText) return Text();
  return WithDottedI(Text().find('_') == std::string::npos ? ToSnakeCase(Text()) : Text());
}

void FirebaseManager::Awake() { BecomeLastingInstance(instance, *this); }

// Without a manager the answer is Faulted, so DOWaitWhile stops waiting if the manager disappears
// during the check.
FirebaseStatus FirebaseManager::Status() { return instance ? instance->status->load() : FirebaseStatus::Faulted; }

void FirebaseManager::SetStatus(FirebaseStatus value) {
  if (instance) *instance->status = value;
}

bool FirebaseManager::IsConnected() { return App::Current().facts.isOnline; }

Routine FirebaseManager::DoCheckStatus(RemoteValues remoteDefaultConfig, float timeOut) {
  if (!instance) {
    Log::Error(TAG + "NULL");
    co_return;
  }
  SetStatus(FirebaseStatus::Checking);
  Log::Info(TAG + "CheckDependencies: Checking");
  // The callback shares ownership of the status and not of the manager, so an answer that arrives
  // after the manager has gone still has a valid place to write to.
  Analytics::Get().CheckAndFixDependencies([shared = instance->status](std::optional<DependencyStatus> result) {
    if (!result) return Log::Error(TAG + "CheckDependencies: task NULL");
    const bool isAvailable = result == DependencyStatus::Available;
    // Other answers leave the status at Checking, so the wait below then lasts for the full
    // timeOut.
    if (isAvailable) *shared = FirebaseStatus::Available;
    Log::Write(isAvailable ? LogLevel::Info : LogLevel::Error, TAG + "CheckDependencies: " + EnumName(*result));
  });
  float elapsed = 0;
  co_await DOWaitWhile(Status, FirebaseStatus::Checking, timeOut, &elapsed);
  if (Status() != FirebaseStatus::Available) co_return;

  EnableAnalytics();
  // Without defaults, analytics alone is started. RemoteStatus is not brought to Completed here,
  // and DoFetchRemoteData needs that.
  if (remoteDefaultConfig.empty()) co_return;
  InstallDefaults(std::move(remoteDefaultConfig));
  co_await DOWaitWhile(CurrentRemoteStatus, FirebaseStatus::Initialing, timeOut, &elapsed);
}

FirebaseStatus FirebaseManager::LogTaskCompletion(const ServiceTask& task, const std::string& operation) {
  switch (task.state) {
    case ServiceTask::State::Running:
      // A running task maps to Initialing, the very status that DoCheckStatus waits on after
      // installing the defaults.
      return FirebaseStatus::Initialing;
    case ServiceTask::State::Canceled:
      Log::Info(operation + " Canceled");
      return FirebaseStatus::Canceled;
    case ServiceTask::State::Completed:
      Log::Info(operation + " Completed");
      return FirebaseStatus::Completed;
    case ServiceTask::State::Faulted:
      break;
  }
  Log::Info(operation + " Encounted an error");
  for (const std::exception_ptr& inner : task.errors) {
    try {
      // An exception_ptr does not show its type, so each error is thrown again to let the handlers
      // tell a service error, which has a code, from others.
      std::rethrow_exception(inner);
    } catch (const ServiceError& error) {
      Log::Error("Error." + std::to_string(error.code) + ": " + error.what());
    } catch (const std::exception& error) {
      Log::Error(error.what());
    }
  }
  return FirebaseStatus::Faulted;
}

void FirebaseManager::LogEvent(std::string_view eventName, const EventParams& dictionary) {
  if (!IsAnalyticsReady(" " + std::string(eventName))) return;
  if (eventName.empty()) return Log::Warning("eventName IsNullOrEmpty");
  // Events from debug mode are dropped without a log line, which keeps test play out of the
  // analytics.
  if (DebugMode::IsOn()) return;
  try {
    // The name is cut first, then lowered and freed of dots: "Level.Start" becomes "level_start".
    const std::string name = ReplaceAll(WithDottedI(ToLower(FirstCharacters(eventName, MAX_EVENT_NAME))), ".", "_");
    AnalyticsParameters parameters;
    for (const auto& [key, value] : dictionary) {
      // A parameter without a key or a value is left out, and the event still goes with the rest.
      if (!key.empty() && !value.IsMissing()) parameters.emplace_back(ToLower(key), value.ToParameter());
    }
    Analytics::Get().LogEvent(name, parameters);
    Log::Info(TAG + "LogEvent: " + name);
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

void FirebaseManager::SetUser(std::string_view title, const EventValue& property) {
  // A missing property is treated like analytics that is not ready: a warning is logged and the
  // user keeps the former value.
  if (!IsAnalyticsReady({}, !property.IsMissing())) return;
  try {
    const std::string name(title);
    Analytics::Get().SetUserProperty(name, property.Text());
    Log::Info(TAG + "SetUser: " + name + " property: " + property.Text());
  } catch (const std::exception& error) {
    Log::Error(TAG + "SetUser: " + error.what());
  }
}

void FirebaseManager::SetUserId() {
  // Needs the player's data as well as analytics; a call before the data is loaded sets nothing
  // and is not repeated from here.
  if (!IsAnalyticsReady() || !DataManager::IsLoaded()) return;
  const std::string userId = Analytics::Get().DeviceId();
  const std::string attributionId = Attribution::Get().InstallId();
  SetUser("user_id", userId);
  SetUser("appsflyer_id", attributionId);
  // The ids also travel as an event. In debug mode LogEvent drops it, while the user properties
  // above are still set.
  LogEvent("set_user_property",
           {{"user_id", userId}, {"appsflyer_id", attributionId}, {"advertising_id", ""}, {"ironSource_id", ""}});
  Log::Info("SetUserId: user_id: " + userId + " appsflyer_id: " + attributionId + " advertising_id:  ironSource_id: ");
}

void FirebaseManager::LogItem(std::string_view eventName, const ItemData& item) {
  if (!IsAnalyticsReady()) return;
  // LogEvent lowers the keys, so "itemDd" arrives as "itemdd" and "isOwner" as "isowner".
  LogEvent(eventName, {{"itemDd", item.id}, {"isOwner", item.isOwner}, {"isUnlocked", item.isUnlocked}});
}

void FirebaseManager::LogStatus() {
  Log::Info("------------------\nFirebase Status: " + EnumName(Status()) +
            "\nAnalytic Status: " + EnumName(*AnalyticStatus) + "\nRemote Status: " + EnumName(*RemoteStatus) +
            "\nMessage Status: " + EnumName(*MessageStatus) + "\n" + ToJson(DataManager::GameConfig().SavedRecord()));
}

void FirebaseManager::LogEarnVirtualCurrency(int value, const std::string& name) {
  SendUnchanged(EventEarnVirtualCurrency, {{ParameterValue, value}, {ParameterVirtualCurrencyName, name}});
}

void FirebaseManager::LogSpendVirtualCurrency(int value, const std::string& name) {
  SendUnchanged(EventSpendVirtualCurrency, {{ParameterValue, value}, {ParameterVirtualCurrencyName, name}});
}

// The numbered event goes with each call, next to a begin or complete event where one applies.
// With 5 steps in all, step 0 unfinished sends the begin event and "tutotial_0_5"; step 4 finished
// sends the complete event and "tutotial_4_5".
void FirebaseManager::LogTutorial(int step, bool complete, int totalStep) {
  if (!IsAnalyticsReady()) return;
  if (step == 0 && !complete) Analytics::Get().LogEvent(EventTutorialBegin);
  if (complete) Analytics::Get().LogEvent(EventTutorialComplete);
  Analytics::Get().LogEvent(fmt::format("tutotial_{}_{}", step, totalStep));
}

void FirebaseManager::LogLevelUp(int level, const std::string& levelName, const std::string& characterId,
                                 const std::string& gameMode) {
  SendUnchanged(EventLevelUp, {{ParameterLevel, level},
                               {ParameterLevelName, levelName},
                               {ParameterContent, gameMode},
                               {ParameterCharacter, characterId}});
}

void FirebaseManager::LogLevelStart(int index, const std::string& levelName) {
  SendUnchanged(EventLevelStart, {{ParameterLevel, index}, {ParameterLevelName, levelName}});
}

void FirebaseManager::LogLevelEnd(int index, const std::string& levelName) {
  SendUnchanged(EventLevelEnd, {{ParameterLevel, index}, {ParameterLevelName, levelName}});
}

void FirebaseManager::LogException(const std::exception& exception) {
  if (IsAnalyticsReady()) Analytics::Get().ReportException(exception);
}

void FirebaseManager::LogATTrackingStatus() { IsAnalyticsReady(); }

Routine FirebaseManager::DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut) {
  Log::Info(FETCH_TAG);
  // Completed is left as soon as a fetch begins, so another call is refused until defaults are
  // installed again. A refusal gives the callback Faulted but leaves RemoteStatus alone.
  if (!instance || *RemoteStatus != FirebaseStatus::Completed) {
    Log::Error(TAG + "NULL");
    CallIfSet(status, FirebaseStatus::Faulted);
    co_return;
  }
  LogFetchEvent(FirebaseStatus::Checking);
  // Set before the connection test, because ReportFetch passes on an outcome only while the status
  // is Fetching.
  RemoteStatus = FirebaseStatus::Fetching;
  if (!IsConnected()) {
    Log::Error(FETCH_TAG + " NoInternet");
    ReportFetch(status, FirebaseStatus::NoInternet);
    co_return;
  }

  LogFetchEvent(FirebaseStatus::Fetching);
  FetchAsync([status](FirebaseStatus outcome) { ReportFetch(status, outcome); }, cacheExpirationHours);
  float elapsed = 0;
  co_await DOWaitWhile(CurrentRemoteStatus, FirebaseStatus::Fetching, timeOut, &elapsed);
  // Any other status means that the answer came in time and ReportFetch has already told the
  // caller.
  if (*RemoteStatus != FirebaseStatus::Fetching) co_return;
  Log::Error(FETCH_TAG + " TimeOut " + FixedText(elapsed, 1));
  ReportFetch(status, FirebaseStatus::TimeOut);
}

void FirebaseManager::FetchAsync(StatusCallback status, int cacheExpirationHours) {
  // An expiry of zero hours makes the cached values count as stale, so debug mode asks the server
  // each time.
  const std::chrono::hours cacheExpiry(DebugMode::IsOn() ? 0 : cacheExpirationHours);
  RemoteConfig::Get().Fetch(cacheExpiry, [status] { OnFetched(status); });
}

std::string FirebaseManager::RemoteGetValueString(const std::string& title, const std::string& defaultValue) {
  return ReadRemote(title, defaultValue, "", [&](const RemoteValue& value) { return LogRemote(title, value.text); });
}

int FirebaseManager::RemoteGetValueInt(const std::string& title, int defaultValue) {
  return ReadRemote(title, defaultValue, "", [&](const RemoteValue& value) {
    const int64_t number = value.LongValue();
    // Values outside the range of int are refused rather than cut: with 32 bits, 3000000000
    // exceeds 2147483647, so the caller gets the default.
    if (!std::in_range<int>(number)) throw std::range_error(value.text + " is out of range");
    return LogRemote(title, static_cast<int>(number));
  });
}

bool FirebaseManager::RemoteGetValueBoolean(const std::string& title, bool defaultValue) {
  return ReadRemote(title, defaultValue, REMOTE_TAG,
                    [&](const RemoteValue& value) { return LogRemote(title, value.BooleanValue()); });
}

float FirebaseManager::RemoteGetValueFloat(const std::string& title, float defaultValue) {
  return ReadRemote(title, defaultValue, REMOTE_TAG, [&](const RemoteValue& value) {
    const double number = value.DoubleValue();
    // Tested before the cast, since converting a double beyond the range of float is undefined.
    // 1e39 exceeds the limit of about 3.4e38 and gives the default.
    if (std::abs(number) > std::numeric_limits<float>::max()) throw std::range_error("The number is too large");
    const auto narrowed = static_cast<float>(number);
    Log::Info(REMOTE_TAG + title + "   " + value.text + "  |  " + NumberText(narrowed) +
              " DoubleValue: " + NumberText(number));
    return narrowed;
  });
}

// The bytes of the text are copied as they are. An empty value gives an empty vector, whereas a
// title that is not found gives no vector at all.
std::optional<std::vector<uint8_t>> FirebaseManager::RemoteGetValueArray(const std::string& title) {
  return ReadRemote<std::optional<std::vector<uint8_t>>>(title, std::nullopt, "", [](const RemoteValue& value) {
    return std::vector<uint8_t>(value.text.begin(), value.text.end());
  });
}

}  // namespace sky

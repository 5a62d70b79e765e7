#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sky {

using AnalyticsValue = std::variant<int64_t, double, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

enum class DependencyStatus { Available, UnavailableOther };

/// The analytics service with its crash reporter. It takes names and values as they are.
class Analytics {
 public:
  static Analytics& Get();
  virtual ~Analytics() = default;

  /// Gets nothing when the check could not be run.
  using DependencyHandler = std::function<void(std::optional<DependencyStatus>)>;
  /// Answers once at most, and may do so on any thread.
  virtual void CheckAndFixDependencies(DependencyHandler onDone) = 0;
  /// Nothing is recorded while collection is off, as it is at first.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void ReportException(const std::exception& error) = 0;
  /// Tells this installation from every other.
  virtual std::string DeviceId() = 0;
};

/// The names that the analytics service itself gives a meaning.
namespace FirebaseAnalytics {

inline constexpr char EventAdImpression[] = "ad_impression";
inline constexpr char EventEarnVirtualCurrency[] = "earn_virtual_currency";
inline constexpr char EventSpendVirtualCurrency[] = "spend_virtual_currency";
inline constexpr char EventTutorialBegin[] = "tutorial_begin";
inline constexpr char EventTutorialComplete[] = "tutorial_complete";
inline constexpr char EventLevelUp[] = "level_up";
inline constexpr char EventLevelStart[] = "level_start";
inline constexpr char EventLevelEnd[] = "level_end";

inline constexpr char ParameterAdPlatform[] = "ad_platform";
inline constexpr char ParameterAdSource[] = "ad_source";
inline constexpr char ParameterAdUnitName[] = "ad_unit_name";
inline constexpr char ParameterAdFormat[] = "ad_format";
inline constexpr char ParameterCharacter[] = "character";
inline constexpr char ParameterContent[] = "content";
inline constexpr char ParameterCurrency[] = "currency";
inline constexpr char ParameterLevel[] = "level";
inline constexpr char ParameterLevelName[] = "level_name";
inline constexpr char ParameterValue[] = "value";
inline constexpr char ParameterVirtualCurrencyName[] = "virtual_currency_name";

}  // namespace FirebaseAnalytics
}  // namespace sky

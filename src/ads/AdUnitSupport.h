#pragma once

#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/services/MobileAds.h"

// What every AdMob unit does around a load.
namespace sky {

/// Wraps `index` into the list and takes that entry. An empty list leaves both as they are.
void RotateUnitId(const std::vector<std::string>& list, int& index, std::string& unitId);
/// The service's test unit while the test switch is on.
std::string OrTestUnit(std::string unitId, AdFormat format);
/// The id and the state of the test switch, for a log line.
std::string UnitIdText(const std::string& unitId);
std::string TrimmedId(const std::string& unitId);

/// The error's message, or "Unknown Error".
std::string ErrorText(const std::optional<AdError>& error);

/// Times one load.
class LoadTimer {
 public:
  explicit LoadTimer(float timeOutSeconds);

  /// Ends when `isLoading` turns false, or with `onTimeOut` once the time-out has passed in game time.
  /// `onTimeOut` gets the seconds waited, as text.
  Routine DOWait(std::function<bool()> isLoading, std::function<void(const std::string&)> onTimeOut) const;
  /// "1.25/8.60": the real seconds so far, and the time-out.
  std::string Text() const;

  float timeOut;

 private:
  double startTime;
};

}  // namespace sky

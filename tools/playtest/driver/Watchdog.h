#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sky {

struct Finding {
  enum class Kind { Error, DeadEnd };

  Kind kind;
  std::string what;
};

/// Looks at one launch of the game from time to time, and says when something that must always hold does not, or
/// when the player has got stuck.
class Watchdog {
 public:
  std::optional<Finding> Look();

  /// Seconds for which the player has not been able to drive, and nothing on the screen has changed.
  double StalledSeconds() const;

 private:
  std::optional<Finding> LookForOverdue();

  std::string lastScreen;
  double lastChange = 0;
  std::string lastPlace;
  double lastMove = 0;
  bool hasSeenDebugMode = false;
  std::map<const char*, double> since;  // when each passing condition that holds now began
};

}  // namespace sky

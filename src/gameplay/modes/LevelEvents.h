#pragma once

#include <string>

#include "startup/FirebaseEvent.h"
#include "startup/FirebaseManager.h"

/// The analytics events of levels. The first ten levels of season 0 also have events of their own, whose names carry
/// a double underscore that the dashboards rely on.
namespace sky::LevelEvents {

/// The value that names the selected season's level, "0_3", and the current jump level, "JUMP_3".
std::string SeasonLevelValue();
std::string JumpLevelValue();

/// An event whose one parameter is the level.
void Report(const char* event, const std::string& level);

// These describe the selected season's level, whatever the mode.
void ReportCharacterChosen();
void ReportDied();
void ReportRevive();
void ReportFailed();
void ReportWin();

}  // namespace sky::LevelEvents

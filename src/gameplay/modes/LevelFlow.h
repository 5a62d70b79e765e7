#pragma once

#include <string>

#include "platform/core/Event.h"

/// The ways into and out of a level, which many screens share.
namespace sky::LevelFlow {

struct SeasonLevel {
  int season = 0;
  int level = 0;
};

/// The selected season and its current level; level 0 for a season that has no record.
SeasonLevel SelectedSeasonLevel();
/// The jump level after the current one, and the first after the last.
int NextJumpLevel();

/// "SS0_LV3".
std::string RampLevelScene(SeasonLevel which);
/// "JUMP_LV3".
std::string JumpLevelScene(int level);

/// Loads a play scene and adds its level scene, behind the loading screen. That stays up if the level fails to load.
void LoadLevel(const std::string& playScene, const std::string& levelScene);
void LoadRampLevel(SeasonLevel which);
void LoadJumpLevel(int level);
void LoadSpecialCity();
// The level that is being played, once more.
void ReloadRampLevel();
void ReloadJumpLevel();
/// Also makes it the current one.
void LoadNextJumpLevel();
/// Loads the menu once the loading bar has filled, and calls `then` straight after asking for it.
void LoadMainMenu(Action then = {});

/// Lets time run again for the loading screen, and stops the player's car if there is one.
void EndRun();

/// Asks for an interstitial, when the configuration wants one before a level that is started from the menu.
void AskForStartOfLevelAd();
/// Asks for an interstitial, when the configuration wants one after a level.
void AskForEndOfLevelAd(const std::string& placement);
/// Counts a failed run and answers whether an ad may follow it: the player's first failure is spared one.
bool CountFailure();

}  // namespace sky::LevelFlow

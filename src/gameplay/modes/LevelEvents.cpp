/*
 * Builds and sends the analytics events of levels. A season run's event goes out under a shared
 * name with the level as its parameter, and early levels send a second, more detailed event with
 * the level built into its name. Car, character and play time come from the current GameManager,
 * so it must exist when a run is reported.
 */
#include "gameplay/modes/LevelEvents.h"

#include "gameplay/Constant.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/modes/GameManager.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/progress/UserDataManager.h"

namespace sky::LevelEvents {
namespace {

void ReportEarlyLevel(const std::string& prefix, const EventParams& parameters) {
  constexpr int LAST_EARLY_LEVEL = 9;
  const auto [season, level] = LevelFlow::SelectedSeasonLevel();
  // Levels count from zero, so levels 0 to 9 of season 0 pass; level 3 appends "0_3" to the
  // prefix.
  if (season == 0 && level <= LAST_EARLY_LEVEL) FirebaseManager::LogEvent(prefix + SeasonLevelValue(), parameters);
}

void ReportRun(const char* allEvent, const std::string& prefix, EventParams::value_type detail) {
  const GameManager& game = *GameManager::Instance;
  Report(allEvent, SeasonLevelValue());
  // This underscore becomes part of the event name, and ReportCharacterChosen passes its prefix
  // without one. Changing either would rename the events.
  ReportEarlyLevel(prefix + "_", {{FirebaseEvent::USE_CAR_PARAM, game.carName},
                                  {FirebaseEvent::USE_CHAR_PARAM, game.charName},
                                  std::move(detail)});
}

void ReportSetback(const char* allEvent, const char* prefix) {
  // Without a level manager the position is sent as -1, so the event still goes out.
  const int savePoint = LevelManager::Instance ? LevelManager::Instance->CurrentSavePointIndex() : -1;
  ReportRun(allEvent, prefix, {FirebaseEvent::POSITION_REVIVE_PARAM, std::to_string(savePoint)});
}

}  // namespace

std::string SeasonLevelValue() {
  const auto [season, level] = LevelFlow::SelectedSeasonLevel();
  return fmt::format("{}_{}", season, level);
}

std::string JumpLevelValue() {
  return fmt::format("{}_{}", Constant::JUMP_MODE_PREFIX, UserDataManager::Instance()->GetCurrenJumpModeLevel());
}

void Report(const char* event, const std::string& level) {
  FirebaseManager::LogEvent(event, {{FirebaseEvent::LEVEL_PARAM, level}});
}

void ReportCharacterChosen() {
  ReportEarlyLevel(FirebaseEvent::LEVEL_START_EVENT,
                   {{FirebaseEvent::USE_CHAR_PARAM, GameManager::Instance->charName}});
}

void ReportDied() { ReportSetback(FirebaseEvent::LEVEL_DIED_ALL_EVENT, FirebaseEvent::LEVEL_DIED_EVENT); }

void ReportRevive() { ReportSetback(FirebaseEvent::LEVEL_REVIVE_ALL_EVENT, FirebaseEvent::LEVEL_REVIVE_EVENT); }

void ReportFailed() { ReportSetback(FirebaseEvent::LEVEL_FAILED_ALL_EVENT, FirebaseEvent::LEVEL_FAILED_EVENT); }

void ReportWin() {
  // The play time is passed as a number, while a setback passes its save point as text.
  ReportRun(FirebaseEvent::LEVEL_WIN_ALL_EVENT, FirebaseEvent::LEVEL_WIN_EVENT,
            {FirebaseEvent::TIME_PLAY_PARAM, GameManager::Instance->CurrentPlayTime()});
}

}  // namespace sky::LevelEvents

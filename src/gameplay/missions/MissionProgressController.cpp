/*
 * Keeps the running totals of a level's main and side missions. Each counter registers itself with
 * the current mode's manager when it is enabled or started, and reports then arrive through
 * `UpdateCurrentProgress`. In a season level both kinds ignore reports until the main mission has
 * started. The point and time variants also refresh the text on screen.
 */
#include "gameplay/missions/MissionProgressController.h"

#include <algorithm>

#include "gameplay/modes/RampGameManager.h"
#include "gameplay/modes/SPCityGameManager.h"
#include "platform/core/Format.h"
#include "platform/widgets/Text.h"

namespace sky {

void MissionProgressController::OnEnable() {
  if (auto* game = RampGameManager::Current()) game->mainMissionProgressController = this;
}

void MissionProgressController::UpdateCurrentProgress(EMainMissionType type, float value) {
  const RampGameManager* game = RampGameManager::Current();
  if (game && game->isMainMissionStarted && type == missionType) currentProgress += value;
}

void MissionProgressController::UpdateProgressText(std::string_view value) { progressText->SetText(value); }

void MissionPointProgressController::UpdateCurrentProgress(EMainMissionType type, float value) {
  MissionProgressController::UpdateCurrentProgress(type, value);
  // The text is written even when the base class has refused the value, and then shows the
  // unchanged total.
  UpdateProgressText(NumberText(GetCurrentProgress()));
}

void MissionTimeProgressController::Update() {
  // The frame's time goes to the game's manager and is not added here, since the total changes
  // only in `UpdateCurrentProgress`, which checks the type and the mission's start.
  if (auto* game = RampGameManager::Current()) game->UpdateMainMissionProgress(EMainMissionType::Time, Time::Delta());
  UpdateProgressText(StopwatchText(GetCurrentProgress()));
}

void SubMissionsProgressController::Start() {
  if (auto* game = RampGameManager::Current()) game->subMissionsProgressController = this;
  if (auto* game = SPCityGameManager::Current()) game->eventController = this;
}

void SubMissionsProgressController::UpdateCurrentProgress(ESubMissionType missionType, float value) {
  // Without a season game there is no main mission to wait for, so each report counts.
  if (const auto* game = RampGameManager::Current(); game && !game->isMainMissionStarted) return;
  const auto total = std::ranges::find(missions, missionType, &SubMissionGameData::missionType);
  if (total == missions.end()) {
    // The first report of a type creates its entry and later ones add to it: Drift 3 and then
    // Drift 2 leave one entry of 5.
    missions.push_back({missionType, value});
  } else {
    total->missionValue += value;
  }
}

float SubMissionsProgressController::GetCurrentProgress(ESubMissionType missionType) const {
  const auto total = std::ranges::find(missions, missionType, &SubMissionGameData::missionType);
  return total == missions.end() ? 0 : total->missionValue;
}

}  // namespace sky

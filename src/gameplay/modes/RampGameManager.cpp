/*
 * Times a season level, collects its mission progress and turns that into stars and coins. Awake
 * looks up the level data that the grading later relies on. During the main mission, progress is
 * passed to two controllers; entering WaitComplete reads it back, stores the graded result and
 * schedules the completion. A denied repair takes another way out, leading to the revive step
 * after a delay.
 */
#include "gameplay/modes/RampGameManager.h"

#include <algorithm>

#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/levels/LevelCameras.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/modes/LevelEvents.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/progress/UserDataManager.h"
#include "ui/hud/UIRampGamePlayManager.h"

namespace sky {
namespace {

constexpr float DENIED_REPAIR_DELAY = 5;  // seconds
// Indexed by the number of main mission stars, so StarsFor has to stay within 0 to 3.
constexpr int REWARD_BY_STARS[] = {0, Constant::REWARD_1_STAR, Constant::REWARD_2_STAR, Constant::REWARD_3_STAR};

/// Lower is better for both kinds of main mission: seconds, and penalty points.
int StarsFor(float progress, const std::vector<float>& thresholds) {
  // The first threshold met decides, so the list must run from strictest to loosest. With 30, 40
  // and 50, a progress of 35 meets the second and earns 2 stars, 50 earns 1 and 51 earns none. The
  // clamp keeps entries beyond the fourth from giving a negative count.
  const auto met = std::ranges::find_if(thresholds, [progress](float threshold) { return progress <= threshold; });
  return met == thresholds.end() ? 0 : std::max(3 - static_cast<int>(met - thresholds.begin()), 0);
}

}  // namespace

void RampGameManager::Awake() {
  GameManager::Awake();
  currentMode = ModeData::ModeType::Skyvault;
  const auto [season, level] = LevelFlow::SelectedSeasonLevel();
  // If the catalogue has no such level, the data stays empty, and with no thresholds to meet the
  // main mission earns no stars.
  if (const auto* data = GameDataManager::Instance()->GetRampLevelData(season, level)) currentLevelData = *data;
  ReportPlayStart(LevelEvents::SeasonLevelValue());
}

void RampGameManager::OnGameStateChanged(GameState current, GameState last, const std::any& data) {
  GameManager::OnGameStateChanged(current, last, data);
  if (current == GameState::WaitComplete) {
    // Grading comes before scheduling, so the stars, the coins and the saved record are ready by
    // the time Complete is reached.
    CalculateReward();
    ScheduleCompletion("CompleteLevel", LevelEvents::ReportWin, [] { GameStateManager::Complete(); });
  } else if (current == GameState::Complete) {
    ActiveCameraController::SwitchAllOff();
    ShowCinematicCamera(cameraRigGO);
  }
}

bool RampGameManager::IsSubMissionDone(const SubMissionGameData& mission) const {
  const float progress = subMissionsProgressController->GetCurrentProgress(mission.missionType);
  // Zero means nothing was recorded; without this check a race time of 0 would beat its limit. For
  // a target of 20, a race time of 18 passes, while 18 in any other kind falls short.
  if (progress <= 0) return false;
  return mission.missionType == ESubMissionType::RaceTime ? progress <= mission.missionValue
                                                          : progress >= mission.missionValue;
}

void RampGameManager::UpdateMainMissionProgress(MainMissionGameData::EMainMissionType missionType, float value) {
  if (isMainMissionStarted && mainMissionProgressController) {
    mainMissionProgressController->UpdateCurrentProgress(missionType, value);
  }
}

void RampGameManager::UpdateSubMissionsProgress(ESubMissionType missionType, float value) {
  if (!isMainMissionStarted) return;
  subMissionsProgressController->UpdateCurrentProgress(missionType, value);
  if (auto* display = UIRampGamePlayManager::Current()) display->ShowEvent(missionType, value);
}

void RampGameManager::UpdatePlayTime() {
  if (isMainMissionStarted) currentPlayTime += Time::Delta();
}

void RampGameManager::CalculateReward() {
  const float progress = mainMissionProgressController ? mainMissionProgressController->GetCurrentProgress() : 0;
  starMainMission = StarsFor(progress, currentLevelData.mainMission.missionValue);
  starSubMission = static_cast<int>(std::ranges::count_if(
      currentLevelData.subMission, [this](const SubMissionGameData& mission) { return IsSubMissionDone(mission); }));
  levelReward = REWARD_BY_STARS[starMainMission] + starSubMission * Constant::REWARD_SUB_MISSION;
  UpdateUserData();
}

void RampGameManager::UpdateUserData() {
  // Uses the stars that CalculateReward has just set, so it must run after them. The main mission
  // stores 0 to 3 stars, and each sub-mission stores 1 or 0.
  UserLevelData result{currentLevelData.levelID, {EnumName(currentLevelData.mainMission.missionType), starMainMission}};
  for (const SubMissionGameData& mission : currentLevelData.subMission) {
    result.subMissions.push_back({EnumName(mission.missionType), IsSubMissionDone(mission) ? 1 : 0});
  }
  UserDataManager& progress = *UserDataManager::Instance();
  progress.UpdateUserRampLevelData(progress.GetCurrentRampSeason(), result.levelID, result);
}

void RampGameManager::RepairCar() {
  GameManager::RepairCar();
  // Cancels as soon as the repair is requested, so the revive step cannot cut in before OnRepaired
  // cancels it too.
  tweenRepairCar.Cancel();
}

void RampGameManager::DeniedRepair() {
  // A further denial while the delay is pending does not restart the five seconds.
  if (!tweenRepairCar.IsPending()) {
    tweenRepairCar = DelayWhilePlaying(DENIED_REPAIR_DELAY, [] { GameStateManager::Revice(false); });
  }
}

void RampGameManager::End() { GameStateManager::WaitComplete(); }

}  // namespace sky

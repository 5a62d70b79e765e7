/*
 * Tracks progress through a level: the save point last reached, the start and end of a run, and
 * the opening of the next level. Start numbers the save points, and each SavePointController
 * reports contact to the shared Instance, which Awake must have set by then. Ramp levels treat
 * save point 0 as the start line, while jump levels use separate start and end triggers. Both save
 * a newly opened level from the game state handler, which is subscribed only while the manager is
 * enabled.
 */
#include "gameplay/levels/LevelManager.h"

#include "framework/GameStateManager.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/modes/JumpGameManager.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/modes/RampGameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/vehicle/Traffic.h"
#include "platform/vehicle/Waypoint.h"
#include "platform/widgets/Button.h"
#include "shell/SoundManager.h"
#include "ui/hud/UIJumpGamePlayManager.h"
#include "ui/hud/UIRampGamePlayManager.h"

namespace sky {
namespace {

/// A replay of an older level opens nothing, and neither does the last level.
bool OpensNextLevel(int level, int highestLevel, size_t levelCount) {
  // Levels count from 0. With 10 levels and 8 the highest, finishing 8 opens 9, finishing 3 opens
  // nothing, and finishing 9 fails the second test because 10 is not below 10.
  return level >= highestLevel && level + 1 < static_cast<int>(levelCount);
}

void HideGetOutButton() { UIGamePlayManager::Instance->getOutVehicle->GetObject().SetActive(false); }

}  // namespace

void SavePointController::OnPlayerEnter() {
  LevelManager::Instance->SavePointEnter(*this);
  if (cube) cube->SetActive(false);
}

void LevelManager::Awake() {
  if (!Instance) Instance = this;
}

void LevelManager::OnEnable() {
  GameStateManager::OnGameStateChanged->Subscribe(this, &LevelManager::OnGameStateChanged);
}

void LevelManager::OnDisable() { GameStateManager::OnGameStateChanged->Unsubscribe(this); }

void LevelManager::OnDestroy() {
  if (Instance) Destroy(*Instance);
}

void LevelManager::Start() {
  for (SavePointController* savePoint : GetObject().GetAllInChildren<SavePointController>()) {
    // The size before the insertion is the position that this save point is about to take, so its
    // index leads back to it in `savePoints`.
    savePoint->savePointIndex = static_cast<int>(savePoints.size());
    savePoints.push_back(savePoint);
  }
}

Vec3 LevelManager::GetCurrentSavePointPosition() const {
  // `at` throws when the list is empty, so this needs Start to have found a save point.
  return savePoints.at(currentSavePointIndex)->GetTransform().Position();
}

Quat LevelManager::GetCurrentSavePointRotation() const {
  return savePoints.at(currentSavePointIndex)->GetTransform().Rotation();
}

void LevelManager::SavePointEnter(SavePointController& savePoint) {
  savePoint.SetActiveCollider(false);
  // The latest contact wins, whatever its index: reaching 3 and then a skipped 2 leaves 2 current.
  currentSavePointIndex = savePoint.savePointIndex;
}

void LevelManager::ActiveBlocker(bool isActive) {
  if (blocker) blocker->SetActive(isActive);
}

void LevelRampManager::Start() {
  LevelManager::Start();
  for (WaypointsContainer* route : GetObject().GetAllInChildren<WaypointsContainer>())
    waypointContainers.push_back(route);
}

void LevelRampManager::SavePointEnter(SavePointController& savePoint) {
  LevelManager::SavePointEnter(savePoint);
  if (savePoint.savePointIndex == 0) {
    if (auto* game = RampGameManager::Current()) game->isMainMissionStarted = true;
    HideGetOutButton();
  } else {
    if (auto* display = UIRampGamePlayManager::Current()) display->ShowCheckPointVfx();
    SoundManager::Play("CheckPoint");
  }
}

WaypointsContainer* LevelRampManager::GetWaypointsContainer(const Waypoint& firstWaypoint) const {
  for (const Ref<WaypointsContainer>& route : waypointContainers) {
    // A route is identified by its first waypoint alone. One found further along ends the search
    // with null.
    if (const int index = route->IndexOf(firstWaypoint); index >= 0) return index == 0 ? route.Get() : nullptr;
  }
  return nullptr;
}

void LevelRampManager::OnGameStateChanged(GameState current, GameState, const std::any&) {
  if (current != GameState::Complete) return;
  UserDataManager& progress = *UserDataManager::Instance();
  const auto [season, level] = LevelFlow::SelectedSeasonLevel();
  const size_t levelCount = GameDataManager::Instance()->GetRampSeasonLevels(season).size();
  if (OpensNextLevel(level, progress.GetHighestRampSeasonLevel(season), levelCount)) {
    // With this stored, finishing the same level again opens nothing more.
    progress.SetHighestRampSeasonLevel(season, level + 1);
  }
}

void LevelTrafficManager::SetTrafficePlayer(Transform& player) { _trafficComponent->player = player; }

void LevelTrafficManager::InitTraffic() {
  // By level; later ones keep the count of their scene.
  constexpr int VEHICLE_COUNTS[] = {3, 3, 3, 4, 4};
  _trafficComponent->StartTraffic();
  const int level = LevelFlow::SelectedSeasonLevel().level;
  // Levels 0 to 2 get 3 vehicles, and levels 3 and 4 get 4. The lower bound keeps a negative level
  // from indexing before the table.
  if (level >= 0 && level < std::ssize(VEHICLE_COUNTS)) _trafficComponent->vehicleCount = VEHICLE_COUNTS[level];
}

void LevelJumpManager::OnTriggerStartEnter() {
  if (auto* game = JumpGameManager::Current()) game->isStart = true;
  if (auto* display = UIJumpGamePlayManager::Current()) display->ActiveCounterTimer(true);
  HideGetOutButton();
}

void LevelJumpManager::OnTriggerEndEnter(GameObject& endTrigger) {
  triggerEnd = endTrigger;
  if (auto* game = JumpGameManager::Current()) {
    game->isStart = false;
    game->isJumping = true;
  }
  if (auto* display = UIJumpGamePlayManager::Current()) {
    display->ActiveCounterTimer(false);
    display->ActiveReward(true);
  }
}

void LevelJumpManager::OnGameStateChanged(GameState current, GameState, const std::any&) {
  // Jump levels save on WaitComplete, not on Complete as ramp levels do, and take the level from
  // the saved progress instead of from LevelFlow.
  if (current != GameState::WaitComplete) return;
  UserDataManager& progress = *UserDataManager::Instance();
  const int level = progress.GetCurrenJumpModeLevel();
  const size_t levelCount = GameDataManager::Instance()->GetJumpModeData().levelDatas.size();
  if (OpensNextLevel(level, progress.GetHighestJumpModeLevel(), levelCount))
    progress.SetHighestJumpModeLevel(level + 1);
}

}  // namespace sky

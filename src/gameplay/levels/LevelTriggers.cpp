/*
 * Turns car contacts into the events that end, fail or measure a run. The triggers hold almost no
 * state: they ask the current mode's manager or level, do nothing when it is of another kind, and
 * pass the result on as a change of game state. Where the run must be in progress, `IsPlaying` is
 * tested first, so contacts during a count-down or after the end do not count.
 */
#include "gameplay/levels/LevelTriggers.h"

#include "framework/GameStateManager.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/modes/JumpGameManager.h"
#include "gameplay/modes/RampGameManager.h"
#include "platform/vehicle/CarController.h"

namespace sky {
namespace {

bool IsPlaying() { return GameStateManager::CurrentState() == GameState::Play; }

}  // namespace

void FinishTrigger::OnPlayerEnter() {
  using enum SubMissionGameData::ESubMissionType;
  RampGameManager* game = RampGameManager::Current();
  if (!game || !IsPlaying()) return;

  GetObject().SetActive(false);
  GameManager::ActiveControlCar(false);
  // The results go in before `isMainMissionStarted` is cleared below, because
  // `SubMissionsProgressController` ignores reports in a season level once that flag is false.
  game->UpdateSubMissionsProgress(RaceTime, game->CurrentPlayTime());
  if (!game->HasUsedRespawn()) game->UpdateSubMissionsProgress(PerfectLevel, 1);
  if (CarController* car = PlayerVehicle::Active()) car->Stop();
  GameStateManager::WaitComplete();
  game->isMainMissionStarted = false;
}

void OutLevelController::OnPlayerEnter() {
  // `isReSpawn` stays set until the car is back, so touching several outer colliders in one fall
  // costs one respawn.
  if (IsPlaying() && !GameManager::Instance->isReSpawn) GameManager::Instance->CarOutLevel();
}

void TriggerStartController::OnTriggerEnter(Collider&) {
  if (auto* level = LevelManager::Instance.As<LevelJumpManager>()) level->OnTriggerStartEnter();
}

void TriggerEndController::OnTriggerEnter(Collider&) {
  if (auto* level = LevelManager::Instance.As<LevelJumpManager>()) level->OnTriggerEndEnter(GetObject());
}

void JumpGround::Update() {
  if (!isTouched || !IsPlaying()) return;
  JumpGameManager* game = JumpGameManager::Current();
  // The flag belongs to the game, not to this ground, so the first ground touched decides the jump
  // and the others are ignored.
  if (!game || std::exchange(game->isTriggered, true)) return;
  if (game->isJumping) {
    GameStateManager::WaitComplete();
  } else {
    GameStateManager::WaitGameOver();
  }
}

void GamePlayReadyStateController::Start() { GameStateManager::Ready(); }

}  // namespace sky

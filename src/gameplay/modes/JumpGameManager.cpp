/*
 * Runs one jump attempt from the count-down to a graded result. While the state is Play, the
 * count-down can run out and hand over to the revive step; once the jump is on, each frame
 * measures how far the car is from the level's end trigger. The last measured distance decides the
 * grade when WaitComplete arrives, and the run completes after the car has almost stopped. A
 * failed run goes through WaitGameOver instead and ends in a delayed game over.
 */
#include "gameplay/modes/JumpGameManager.h"

#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/modes/LevelEvents.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/vehicle/CarController.h"
#include "ui/hud/UIJumpGamePlayManager.h"

namespace sky {
namespace {

/// A player who has opened no more than this level gets the longer count-down.
constexpr int LAST_BEGINNER_LEVEL = 4;
constexpr float BEGINNER_SECONDS = 150;
constexpr float GAME_OVER_DELAY = 3;

// The reference cast throws std::bad_cast if the scene's display is of another type, so call this
// in jump scenes only.
UIJumpGamePlayManager& Display() { return dynamic_cast<UIJumpGamePlayManager&>(*UIGamePlayManager::Instance); }

}  // namespace

void JumpGameManager::Awake() {
  GameManager::Awake();
  currentMode = ModeData::ModeType::CarJump;
  // The highest level counts, not the current one: replaying level 2 after reaching level 5 keeps
  // the default 120 seconds.
  if (UserDataManager::Instance()->GetHighestJumpModeLevel() <= LAST_BEGINNER_LEVEL) counterTime = BEGINNER_SECONDS;
  ReportPlayStart(LevelEvents::JumpLevelValue());
}

void JumpGameManager::Update() {
  const GameState state = GameStateManager::CurrentState();
  if (isStart && counterTime > 0 && state == GameState::Play) CountDown();
  if (state == GameState::WaitComplete) CompleteOnceAtRest();
  if (isJumping) Measure();
}

void JumpGameManager::CountDown() {
  counterTime -= Time::Delta();
  Display().UpdateCounterTimer(counterTime);
  if (counterTime > 0) return;
  // The counter is now zero or below, so Update stops calling this method and the timeout is
  // reported once, unless SetTime grants more seconds.
  LevelEvents::Report(FirebaseEvent::LEVEL_JUMP_TIMEOUT, LevelEvents::JumpLevelValue());
  GameStateManager::Revice(false);
}

void JumpGameManager::CompleteOnceAtRest() {
  const CarController* car = PlayerVehicle::Active();
  // The speed test must come first: a moving car leaves the flag clear, so later frames try again,
  // and the first slow frame sets it so that completion is scheduled once. A missing car counts as
  // being at rest.
  if ((car && car->Speed() >= 1) || std::exchange(isCompletionScheduled, true)) return;
  ScheduleCompletion("Success", {}, [] {
    Display().HideUI();
    GameStateManager::Complete();
  });
}

void JumpGameManager::Measure() {
  currentPlayTime += Time::Delta();
  const CarController* car = PlayerVehicle::Active();
  const auto* level = LevelManager::Instance.As<LevelJumpManager>();
  if (car && level && level->TriggerEnd()) {
    distance = glm::distance(level->TriggerEnd()->GetTransform().Position(), car->GetTransform().Position());
  }
  Display().UpdateReward(distance, currentPlayTime);
}

void JumpGameManager::OnGameStateChanged(GameState current, GameState last, const std::any& data) {
  GameManager::OnGameStateChanged(current, last, data);
  if (current == GameState::ReviceContinue) {
    ActiveControlCar(false);
  } else if (current == GameState::WaitGameOver) {
    Fail();
  } else if (current == GameState::WaitComplete) {
    // Measuring ends here, so a car that rolls on before it stops no longer changes the distance
    // or time that was graded.
    isJumping = false;
    SetOverTypeByDistance();
    LevelEvents::Report(FirebaseEvent::LEVEL_WIN_ALL_EVENT, LevelEvents::JumpLevelValue());
  } else if (current == GameState::Complete) {
    ShowCinematicCamera(cameraRigGO);
  }
}

void JumpGameManager::Fail() {
  ActiveControlCar(false);
  SetOverType(FinishType::Fail);
  // The capture is initialised at once, so the failure is counted now and not when the delay ends.
  DelayUnscaled(GAME_OVER_DELAY, [mayShowAd = LevelFlow::CountFailure()] {
    if (mayShowAd) LevelFlow::AskForEndOfLevelAd("Bad");
    GameStateManager::GameOver();
    LevelEvents::Report(FirebaseEvent::LEVEL_FAILED_ALL_EVENT, LevelEvents::JumpLevelValue());
  });
}

void JumpGameManager::SetOverType(FinishType type) {
  _finishType = type;
  Display().ShowCompleteImg(type);
}

void JumpGameManager::SetOverTypeByDistance() {
  // Both comparisons are strict, so a distance exactly on a bound earns the better grade.
  if (distance < Constant::NOT_BAD_DISTANCE) {
    SetOverType(FinishType::NotBad);
  } else {
    SetOverType(distance < Constant::GREAT_DISTANCE ? FinishType::Great : FinishType::Excellent);
  }
}

void JumpGameManager::DeniedRepair() { GameStateManager::WaitGameOver(); }

void JumpGameManager::End() {
  isTriggered = true;
  GameStateManager::WaitComplete();
}

}  // namespace sky

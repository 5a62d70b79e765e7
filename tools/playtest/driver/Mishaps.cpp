/*
 * Counts wall touches and falls from the physics steps and the changes of game state. What lasts
 * over many steps is counted once, when it begins, so the members keep what the last step saw.
 */
#include "playtest/driver/Mishaps.h"

#include <algorithm>

#include "framework/GameStateManager.h"
#include "gameplay/modes/JumpGameManager.h"
#include "platform/core/App.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/CarController.h"

namespace sky {
namespace {

/// Seconds without a wall before the next touch is a new one.
constexpr float WALL_GAP = 0.2f;

}  // namespace

// The clear time starts at the full gap, so that a touch in the very first step counts.
Mishaps::Mishaps() : secondsClear(WALL_GAP) {
  App::Current().On(Phase::Physics).Subscribe(this, &Mishaps::Step);
  GameStateManager::OnGameStateChanged->Subscribe(this, [this](GameState current, GameState, const std::any&) {
    const JumpGameManager* jump = JumpGameManager::Current();
    if (current == GameState::WaitGameOver && jump && jump->isTriggered && !jump->isJumping) ++falls;
  });
}

void Mishaps::Step() {
  if (const CarController* car = PlayerVehicle::Active()) {
    const auto& contacts = car->Body().Contacts();
    const bool touches =
        std::ranges::any_of(contacts, [car](const Collision& contact) { return car->IsWall(contact); });
    if (touches && secondsClear >= WALL_GAP) ++walls;
    // A touch 0.1 s after the last one resets the time without counting; after 0.3 s it counts.
    // While the player is in no car the time stands still.
    secondsClear = touches ? 0 : secondsClear + Time::FIXED_STEP;
  }
  const bool isOut = GameManager::Instance && GameManager::Instance->isReSpawn;
  if (isOut && !wasOut) ++falls;
  wasOut = isOut;
}

}  // namespace sky

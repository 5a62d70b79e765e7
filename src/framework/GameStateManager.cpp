/*
 * Moves the game between states and tells subscribers. A transition stores its data first, then
 * swaps the state and raises the event, so handlers see both already updated. Asking for the
 * current state raises nothing, though its data is still replaced.
 */
#include "framework/GameStateManager.h"

#include <stdexcept>

#include "framework/Singleton.h"

namespace sky {

void GameStateManager::Main(bool force, std::any data) {
  // When `Main` is current, subscribers see it change to `None` and back; without this step they
  // would see nothing.
  if (force) SetState(GameState::None);
  Enter(GameState::Main, std::move(data));
}

void GameStateManager::Revice(bool isCheckpoint, std::any data) {
  Enter(isCheckpoint ? GameState::ReviceCheckPoint : GameState::ReviceContinue, std::move(data));
}

void GameStateManager::Awake() { BecomeLastingInstance(instance, *this); }

void GameStateManager::Enter(GameState state, std::any data) {
  if (!instance) {
    throw std::logic_error(
        "GameStateManager could not find the GameStateManager object. Please ensure you have added the "
        "Base/GameStateManager Prefab to your scene.");
  }
  instance->data = std::move(data);
  SetState(state);
}

void GameStateManager::SetState(GameState state) {
  if (!instance || state == instance->current) return;
  // The local copy keeps the right previous state even if a handler starts another transition.
  const GameState previous = instance->last = std::exchange(instance->current, state);
  Log::Info("StateChanged: " + EnumName(previous) + " --> " + EnumName(state));
  // A copy, because a handler may start another transition before the later ones have run.
  const std::any handedOver = instance->data;
  OnGameStateChanged->Raise(state, previous, handedOver);
}

void GameStateListener::Awake() {
  GameStateManager::OnGameStateChanged->Subscribe(this, [this](GameState current, GameState, const std::any&) {
    // The subscription stays while the component is disabled, so these flags decide whether the
    // event counts.
    if ((isActive || listeningOnDisable) && current == state) onStateChanged.Raise();
  });
}

}  // namespace sky

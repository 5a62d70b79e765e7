/*
 * Ties scenes to the game state. A state change, or being enabled if so configured, looks up the
 * matching entry and raises its event, while the two starters push the flow on.
 */
#include "shell/SceneEntry.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "platform/core/Scenes.h"

namespace sky {

void GameStateListeners::Action(GameState state) {
  const auto entry = std::ranges::find(events, state, &GameStateEvent::state);
  // A state without an entry passes silently, and a second entry for the same state is never
  // reached.
  if (entry == events.end()) return;
  Log::Info(fmt::format("{} {} Event({} handlers)", Name(), entry->Name(), entry->action.Count()));
  entry->action.Raise();
}

void GameStateListeners::Awake() {
  GameStateManager::OnGameStateChanged->Subscribe(this, [this](GameState current, GameState, const std::any&) {
    Log::Info(Name() + " " + EnumName(current));
    Action(current);
  });
}

void GameStateListeners::OnEnable() {
  if (actionOnEnable) Action(GameStateManager::CurrentState());
}

void GamePlayStateController::Start() { GameStateManager::Play(); }

Routine SplashScreenController::DOOpenMenu() {
  co_await Seconds(waitTime);
  Scenes::Load(Constant::SCENE_HOME);
}

}  // namespace sky

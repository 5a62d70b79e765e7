#pragma once

#include <string>
#include <vector>

#include "framework/GameState.h"
#include "platform/core/Component.h"

namespace sky {

/// Runs an event list for each game state that it names. It listens while disabled too.
class GameStateListeners : public Component {
 public:
  struct GameStateEvent {
    GameState state = GameState::None;
    Event<> action;

    std::string Name() const { return EnumName(state); }
  };

  /// Whether being enabled runs the entry of the current state.
  bool actionOnEnable = false;
  std::vector<GameStateEvent> events;

  /// Runs the first entry for the state.
  void Action(GameState state);

 private:
  void Awake() override;
  void OnEnable() override;
};

/// Enters `Play` when its scene starts.
class GamePlayStateController : public Component {
 private:
  void Start() override;
};

/// Opens the main menu after a while.
class SplashScreenController : public Component {
 public:
  float waitTime = 0;  ///< seconds of game time

 private:
  void Start() override { StartRoutine(DOOpenMenu()); }

  Routine DOOpenMenu();
};

}  // namespace sky

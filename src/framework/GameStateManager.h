#pragma once

#include <any>

#include "framework/GameState.h"
#include "platform/core/Component.h"

namespace sky {

/// The game's one state machine. Any state may follow any other.
/// Every transition but `Pause` throws when no manager exists.
class GameStateManager : public Component {
 public:
  /// (current, last, data)
  using StateDelegate = Event<GameState, GameState, const std::any&>;

  static inline RunRef<GameStateManager> instance;
  /// Raised after each real change.
  static inline RunLocal<StateDelegate> OnGameStateChanged;

  /// `None` when no manager exists.
  static GameState CurrentState() { return instance ? instance->current : GameState::None; }
  static GameState Last() { return instance->last; }

  /// With `force` it passes through `None`, so that `Main` is raised even when it is current.
  static void Main(bool force = false, std::any data = {});
  static void Load(std::any data = {}) { Enter(GameState::Load, std::move(data)); }
  static void Init(std::any data = {}) { Enter(GameState::Init, std::move(data)); }
  static void Ready(std::any data = {}) { Enter(GameState::Ready, std::move(data)); }
  static void Play(std::any data = {}) { Enter(GameState::Play, std::move(data)); }
  /// Keeps the data of the last transition.
  static void Pause() { SetState(GameState::Pause); }
  static void Revice(bool isCheckpoint, std::any data = {});
  static void WaitGameOver(std::any data = {}) { Enter(GameState::WaitGameOver, std::move(data)); }
  static void GameOver(std::any data = {}) { Enter(GameState::GameOver, std::move(data)); }
  static void WaitComplete(std::any data = {}) { Enter(GameState::WaitComplete, std::move(data)); }
  static void Complete(std::any data = {}) { Enter(GameState::Complete, std::move(data)); }
  static void Restart(std::any data = {}) { Enter(GameState::Restart, std::move(data)); }
  static void Next(std::any data = {}) { Enter(GameState::Next, std::move(data)); }
  static void Shop(std::any data = {}) { Enter(GameState::Shop, std::move(data)); }
  static void Other(std::any data = {}) { Enter(GameState::Other, std::move(data)); }

  // For wiring to buttons and event lists.
  void SetMain(bool force) { Main(force); }
  void SetLoad() { Load(); }
  void SetInit() { Init(); }
  void SetReady(std::any readyData) { Ready(std::move(readyData)); }
  void SetPlay() { Play(); }
  void SetRestart() { Restart(); }
  void SetRevice(bool isCheckpoint) { Revice(isCheckpoint); }
  void SetGameOver() { GameOver(); }
  void SetComplete() { Complete(); }

 private:
  void Awake() override;

  static void Enter(GameState state, std::any data);
  static void SetState(GameState state);

  GameState last = GameState::None;
  GameState current = GameState::None;
  std::any data;
};

/// Runs an event list whenever the game enters one state.
class GameStateListener : public Component {
 public:
  GameState state = GameState::None;
  Event<> onStateChanged;
  bool listeningOnDisable = true;

 private:
  void Awake() override;
  void OnEnable() override { isActive = true; }
  void OnDisable() override { isActive = false; }

  bool isActive = false;
};

}  // namespace sky

#pragma once

#include "gameplay/modes/GameManager.h"

namespace sky {

class SubMissionsProgressController;

/// Plays the special city: one timed session after another, in which drifts and air time pay coins.
class SPCityGameManager : public GameManager {
 public:
  /// It registers itself.
  Ref<SubMissionsProgressController> eventController;
  bool isCountDown = true;

  /// The scene's manager, if it is of this mode.
  static SPCityGameManager* Current() { return Instance.As<SPCityGameManager>(); }
  /// What an event toast with that total pays.
  static int CoinsFor(ESubMissionType type, float value);

  /// Seconds left in the session.
  float CounterTime() const { return counterTime; }
  void ResetTime();
  /// Ends the session within a second.
  void End() { counterTime = 1; }

  void UpdateEvent(ESubMissionType missionType, float value);
  void HideEvent(ESubMissionType type, float value) override;
  /// Back to where the car was spawned, at no cost.
  void RespawnCar() override;
  static void ActiveCar(bool isActive);

 private:
  void Awake() override;
  void Start() override { ResetTime(); }
  void Update() override;
  void OnGameStateChanged(GameState current, GameState last, const std::any& data) override;

  float counterTime = 0;
};

/// Plays the music, and the win and fail sounds, that each game state calls for.
class GameMusicSoundController : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sky

#pragma once

#include <any>
#include <string>

#include "framework/GameState.h"
#include "gameplay/catalogue/Catalogue.h"
#include "platform/core/Component.h"

namespace sky {

/// What every play mode shares: respawns, repairs, the count of wins and what it unlocks.
/// Each play scene has one of its subclasses, and every step that it delays ends with that scene.
class GameManager : public Component {
 public:
  using ESubMissionType = SubMissionGameData::ESubMissionType;

  static inline RunRef<GameManager> Instance;

  Event<> OnRespawn;
  /// From the moment the car leaves the level until it is back.
  bool isReSpawn = false;
  ModeData::ModeType currentMode = ModeData::ModeType::None;
  // Whether this win unlocked a mode, or a car, that counts wins.
  bool isCanShowUnlockModePopup = false;
  bool isCanShowUnlockdCarPopup = false;
  // Object names, for analytics.
  std::string charName;
  std::string carName;

  int AmountRespawn() const { return amountRespawn; }
  bool HasUsedRespawn() const { return hasUsedRespawn; }
  /// Empty but in a season level.
  const Base::Brackwater::LevelData& CurrentLevelData() const { return currentLevelData; }
  float CurrentPlayTime() const { return currentPlayTime; }

  void CarOutLevel();
  virtual void RespawnCar();
  void AddAmountRespawn();

  /// Repairs once an ad has paid.
  virtual void RepairCar();
  void RepairCarWithoutAds();
  virtual void DeniedRepair() {}

  virtual void UpdateUserData() {}
  /// An event toast has closed on that total.
  virtual void HideEvent(ESubMissionType /*type*/, float /*value*/) {}

  static void ResumeGame() { Time::SetScale(1); }
  static void PauseGame() { Time::SetScale(0); }
  // These do nothing while the player is in no car.
  static void ActiveControlCar(bool isCanControl);
  static void PlayCarExplosion(bool isPlay);

  /// Shows the mode-unlocked popup; when that has hidden, runs the action and leaves for the mode screen.
  static void ActionOnUnlockModeShow(Action OnClickOkAction);
  static void ReturnToSelectModeScreen();

  /// Calls `action` after that much unscaled time in `Play`. It waits while the game is paused, and is dropped
  /// when the state becomes any other.
  TaskHandle DelayWhilePlaying(float seconds, Action action);

 protected:
  void Awake() override;
  virtual void OnGameStateChanged(GameState current, GameState last, const std::any& data);
  /// After any repair, however it was paid for.
  virtual void OnRepaired() {}

  /// `levelInCount` says whether the numbered start event names the level too.
  void ReportPlayStart(const std::string& level, bool levelInCount = true) const;
  static void CountComplete();
  /// The end of a won run: the interstitial, then `Complete` a second later.
  void ScheduleCompletion(std::string placement, Action afterAd, Action complete);
  /// Leaves the car to the circling camera behind the result screen.
  static void ShowCinematicCamera(const Ref<GameObject>& cameraRig);

  Base::Brackwater::LevelData currentLevelData;
  float currentPlayTime = 0;

 private:
  void OnDisable() override;
  void CountWinUnlocks();

  int amountRespawn = 0;
  bool isWaitingRespawn = false;
  bool hasUsedRespawn = false;
};

/// Two counters in the settings store.
namespace GlobalValues {

int CountFail();
void IncreaseCountFail();
int GetSessionPlay();
void IncreaseSessionPlay();
/// Whether play starts are still few enough to be reported one by one.
bool IsInSessionPlayTracking();

}  // namespace GlobalValues
}  // namespace sky

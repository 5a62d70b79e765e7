#pragma once

#include "gameplay/modes/GameManager.h"

namespace sky {

class MissionProgressController;
class SubMissionsProgressController;

/// Plays one level of a season: times the run, gathers mission progress, and grades it into stars and coins.
/// The result screen credits the coins.
class RampGameManager : public GameManager {
 public:
  /// From save point 0 to the finish line; nothing counts outside.
  bool isMainMissionStarted = false;
  // These two register themselves.
  Ref<MissionProgressController> mainMissionProgressController;
  Ref<SubMissionsProgressController> subMissionsProgressController;
  Ref<GameObject> cameraRigGO;

  /// The scene's manager, if it is of this mode.
  static RampGameManager* Current() { return Instance.As<RampGameManager>(); }

  int StarMainMission() const { return starMainMission; }
  int StarSubMission() const { return starSubMission; }
  int LevelReward() const { return levelReward; }
  /// By what has been gathered so far.
  bool IsSubMissionDone(const SubMissionGameData& mission) const;

  void UpdateMainMissionProgress(MainMissionGameData::EMainMissionType missionType, float value);
  void UpdateSubMissionsProgress(ESubMissionType missionType, float value);
  void UpdatePlayTime();

  void CalculateReward();
  void UpdateUserData() override;
  void RepairCar() override;
  void DeniedRepair() override;
  static void End();

 private:
  void Awake() override;
  void Update() override { UpdatePlayTime(); }
  void OnGameStateChanged(GameState current, GameState last, const std::any& data) override;
  void OnRepaired() override { tweenRepairCar.Cancel(); }

  int starMainMission = 0;
  int starSubMission = 0;
  int levelReward = 0;
  TaskHandle tweenRepairCar;  // the hand-over to the revive popup after a denied repair
};

}  // namespace sky

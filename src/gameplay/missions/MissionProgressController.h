#pragma once

#include <string_view>
#include <vector>

#include "gameplay/catalogue/Catalogue.h"
#include "platform/core/Component.h"

namespace sky {

class Text;

/// Counts and shows a level's main mission. The one that is enabled is the one that the level is graded by.
class MissionProgressController : public Component {
 public:
  using EMainMissionType = MainMissionGameData::EMainMissionType;

  Ref<Text> progressText;
  EMainMissionType missionType = EMainMissionType::None;

  /// Counts only its own type, and only while the main mission runs.
  virtual void UpdateCurrentProgress(EMainMissionType type, float value);
  float GetCurrentProgress() const { return currentProgress; }
  void UpdateProgressText(std::string_view value);

 private:
  void OnEnable() override;

  float currentProgress = 0;
};

class MissionPointProgressController : public MissionProgressController {
 public:
  void UpdateCurrentProgress(EMainMissionType type, float value) override;
};

class MissionTimeProgressController : public MissionProgressController {
  void Update() override;
};

/// Adds up what the senders report, by type.
class SubMissionsProgressController : public Component {
 public:
  using ESubMissionType = SubMissionGameData::ESubMissionType;

  void UpdateCurrentProgress(ESubMissionType missionType, float value);
  /// 0 for a type that was never reported.
  float GetCurrentProgress(ESubMissionType missionType) const;
  /// The totals, in the order of their first reports.
  std::vector<SubMissionGameData> GetMissions() const { return missions; }

 private:
  void Start() override;

  std::vector<SubMissionGameData> missions;
};

}  // namespace sky

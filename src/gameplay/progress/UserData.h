#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace sky {

class JsonEntry;

/// Something that can be unlocked. Until it has a record, the whole catalogue price is missing.
struct UserItemBaseData {
  int id = 0;
  int currentUnlockAmount = 0;  ///< what is still missing
  bool isUnlocked = false;
};

struct UserCharacterData : UserItemBaseData {};
struct UserWheelData : UserItemBaseData {};
/// Its `id` is a `ModeData::ModeType`.
struct UserModeData : UserItemBaseData {};

struct UserCarData : UserItemBaseData {
  std::string carColor;  ///< "#RRGGBB", or empty for the car's own paint
  int wheelID = 0;       ///< -1 when it was chosen while the car was locked
  std::vector<UserWheelData> wheels{{{.id = 0, .isUnlocked = true}}};
};

struct UserLevelDataMainMission {
  std::string missionType;  ///< the name of an `EMainMissionType`
  int missionStar = 0;      ///< 0 to 3
};

struct UserLevelDataSubMission {
  std::string missionType;  ///< the name of an `ESubMissionType`
  int missionStar = 0;      ///< 1 when done
};

/// The best result of a season level.
struct UserLevelData {
  int levelID = 0;
  UserLevelDataMainMission mainMission;
  std::vector<UserLevelDataSubMission> subMissions;
};

struct UserRampSeasonData : UserItemBaseData {
  int totalStar = 0;
  int highestLevel = 0;  ///< the highest that is open
  int currentLevel = 0;
  std::vector<UserLevelData> levels;
};

struct UserJumpModeData {
  int highestLevel = 0;
  int currentLevel = 0;
};

namespace Base::Brackwater {

/// All of the player's progress.
struct UserData {
  /// With what a new player owns.
  UserData();

  /// An absent member keeps a new player's value; one of the wrong type throws.
  static UserData FromJson(const JsonEntry& entry);
  nlohmann::json ToJson() const;

  int coin = 0;
  int highestLevel = 0;  ///< of the single level list
  int currentLevel = 0;  ///< of the single level list
  int currentCar = 0;
  int currentCharacter = 0;
  int currentRampSeason = 0;
  std::vector<UserCarData> cars;
  std::vector<UserCharacterData> characters;
  std::vector<UserModeData> modes;
  std::vector<UserRampSeasonData> rampSeason;
  UserJumpModeData jumpMode;
};

}  // namespace Base::Brackwater
}  // namespace sky

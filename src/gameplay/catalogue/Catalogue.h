#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"

// The records of everything that the player can own or play. Saved progress holds the numbers and the names of
// these enumerations, so neither may change.
namespace sky {

enum class ItemType { None, Car, Character, Wheel };

/// What an `unlockPrice` counts: coins to pay, rewarded ads to watch or levels to win.
enum class UnlockType { None, Coins, Ads, Level, CountWin };

/// The grade of a jump.
enum class FinishType { None, Fail, NotBad, Great, Excellent };

struct BaseItemData {
  ItemType itemType = ItemType::None;
  int id = 0;
  std::string itemName;
  std::string itemAvatar;  ///< the name of a sprite asset, which is drawn only when it is first loaded
  UnlockType unlockType = UnlockType::None;
  int unlockPrice = 0;
};

struct CarItemData : BaseItemData {};
struct CharacterItemData : BaseItemData {};
struct WheelItemData : BaseItemData {
  Template wheelGO;
};

struct LevelUnlockGameData {
  enum class LevelUnlockType { None, HasCar, HasChar, HasStar };

  LevelUnlockType unlockType = LevelUnlockType::None;
  int unlockValue = 0;
};

struct MainMissionGameData {
  enum class EMainMissionType { None, Time, Point };

  EMainMissionType missionType = EMainMissionType::None;
  std::vector<float> missionValue;  ///< the most seconds or penalty points for three stars, two and one
};

struct SubMissionGameData {
  enum class ESubMissionType { None, NitroMeter, NitroPickup, AirTime, RaceTime, ObstacleCrash, PerfectLevel, Drift };

  ESubMissionType missionType = ESubMissionType::None;
  float missionValue = 0;  ///< metres, seconds or a count; 1 for PerfectLevel
};

namespace Base::Brackwater {

struct LevelData {
  std::string name;
  int levelID = 0;
  LevelUnlockGameData unlockCondition;
  MainMissionGameData mainMission;
  std::vector<SubMissionGameData> subMission;
};

}  // namespace Base::Brackwater

struct ModeData {
  enum class ModeType { None, Skyvault, FreeCity, CarJump, SpecialCity };

  ModeType modeType = ModeType::None;
  UnlockType unlockType = UnlockType::None;
  int unlockPrice = 0;
};

/// A season of Skyvault levels.
struct RampData {
  /// HasStar counts the stars of all seasons.
  enum class UnlockType { None, HasStar, Ads };

  int seasonID = 0;
  std::string seasonAva;  ///< the name of a sprite asset
  UnlockType unlockType = UnlockType::None;
  int unlockPrice = 0;
  std::vector<Base::Brackwater::LevelData> levelDatas;
};

struct CarGameData {
  std::vector<CarItemData> itemDatas;
};

struct CharacterGameData {
  std::vector<CharacterItemData> itemDatas;
};

struct WheelGameData {
  std::vector<WheelItemData> itemDatas;
};

/// The older single list of levels.
struct LevelGameData {
  std::vector<Base::Brackwater::LevelData> itemDatas;
};

struct RampGameData {
  std::vector<RampData> rampDatas;
};

struct ModeGameData {
  std::vector<ModeData> modeDatas;
};

struct JumpGameData {
  std::vector<Base::Brackwater::LevelData> levelDatas;
};

}  // namespace sky

#pragma once

#include <memory>
#include <vector>

#include "framework/Singleton.h"
#include "gameplay/catalogue/Catalogue.h"

namespace sky {

class Sprite;

/// Looks things up in the read-only catalogue; the first entry with an id wins. A lookup that returns a record by
/// pointer gives null for an unknown id, and every other one throws.
/// One that is made on demand is empty, so the scene's own must wake before the first lookup.
class GameDataManager : public LazySingleton<GameDataManager> {
 public:
  CarGameData carDatas;
  CharacterGameData charDatas;
  LevelGameData levelRampDatas;
  RampGameData rampDatas;
  ModeGameData modeDatas;
  JumpGameData jumpModeDatas;
  WheelGameData wheelDatas;

  const CarGameData& GetCarData() const { return carDatas; }
  const CharacterGameData& GetCharData() const { return charDatas; }
  const WheelGameData& GetWheelData() const { return wheelDatas; }
  const ModeGameData& GetAllModeData() const { return modeDatas; }
  const RampGameData& GetRampData() const { return rampDatas; }
  const JumpGameData& GetJumpModeData() const { return jumpModeDatas; }

  const BaseItemData* GetItemData(ItemType type, int id) const;
  /// Null when the item has no picture.
  std::shared_ptr<Sprite> GetItemAvatar(ItemType type, int id) const;
  UnlockType GetItemUnlockType(ItemType type, int id) const;
  int GetItemUnlockPrice(ItemType type, int id) const;
  const Template& GetWheel(int wheelID) const;

  const ModeData* GetGameModeData(ModeData::ModeType modeType) const;
  int GetGameModeUnlockPrice(ModeData::ModeType modeType) const;

  const RampData* GetRampSeasonData(int seasonID) const;
  RampData::UnlockType GetRampSeasonUnlockType(int seasonID) const;
  int GetRampSeasonUnlockPrice(int seasonID) const;
  /// Null when the season has no picture.
  std::shared_ptr<Sprite> GetRampSeasonAvatar(int seasonID) const;
  const std::vector<Base::Brackwater::LevelData>& GetRampSeasonLevels(int seasonID) const;
  /// The most stars that the season can give.
  int GetRampSeasonTotalStar(int seasonID) const;

  const Base::Brackwater::LevelData* GetRampLevelData(int seasonID, int levelID) const;
  LevelUnlockGameData::LevelUnlockType GetRampLevelUnlockType(int seasonID, int levelID) const;
  int GetRampLevelUnlockValue(int seasonID, int levelID) const;
  MainMissionGameData::EMainMissionType GetRampLevelMainMission(int seasonID, int levelID) const;
  const std::vector<float>& GetRampLevelMainMissionValues(int seasonID, int levelID) const;
  const std::vector<SubMissionGameData>& GetRampLevelSubMission(int seasonID, int levelID) const;

  const Base::Brackwater::LevelData& GetJumpModeLevelData(int levelID) const;

  // The single level list.
  const Base::Brackwater::LevelData* GetLevelData(int levelID) const;
  int GetTotalLevel() const;

 private:
  const BaseItemData& RequireItem(ItemType type, int id) const;
  const RampData& RequireSeason(int seasonID) const;
  const Base::Brackwater::LevelData& RequireRampLevel(int seasonID, int levelID) const;
};

}  // namespace sky

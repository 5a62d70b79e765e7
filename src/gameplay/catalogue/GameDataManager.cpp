/*
 * Answers lookups of items, modes, seasons and levels by scanning the catalogue's vectors from the
 * front. Pointer lookups built on FindFirst give null for an unknown key, and the Require helpers
 * pass such a pointer through MustExist, which throws. The getters of a single field go through
 * the throwing layer, so their callers need no null check. Records and lists returned by pointer
 * or reference lie in the vectors themselves, so they hold only until those lists change.
 */
#include "gameplay/catalogue/GameDataManager.h"

#include "gameplay/catalogue/FindFirst.h"
#include "platform/core/Assets.h"
#include "platform/core/EnumName.h"

namespace sky {
namespace {

using Level = Base::Brackwater::LevelData;

constexpr std::string_view OWNER = "The catalogue";
/// Three for the main mission and one for each of two sub-missions.
constexpr int STARS_PER_LEVEL = 5;

}  // namespace

// The type picks the one list to search, so a car and a wheel may share an id. `None` has no list
// and gives null, as an unknown id does.
const BaseItemData* GameDataManager::GetItemData(ItemType type, int id) const {
  switch (type) {
    case ItemType::Car:
      return FindFirst(carDatas.itemDatas, id, &BaseItemData::id);
    case ItemType::Character:
      return FindFirst(charDatas.itemDatas, id, &BaseItemData::id);
    case ItemType::Wheel:
      return FindFirst(wheelDatas.itemDatas, id, &BaseItemData::id);
    default:
      return nullptr;
  }
}

const BaseItemData& GameDataManager::RequireItem(ItemType type, int id) const {
  return MustExist(GetItemData(type, id), OWNER, EnumName(type), id);
}

std::shared_ptr<Sprite> GameDataManager::GetItemAvatar(ItemType type, int id) const {
  return Assets<Sprite>::Load(RequireItem(type, id).itemAvatar);
}

UnlockType GameDataManager::GetItemUnlockType(ItemType type, int id) const { return RequireItem(type, id).unlockType; }
int GameDataManager::GetItemUnlockPrice(ItemType type, int id) const { return RequireItem(type, id).unlockPrice; }

const Template& GameDataManager::GetWheel(int wheelID) const {
  // The cast holds because a Wheel lookup searches `wheelDatas` alone, whose entries are
  // WheelItemData.
  return static_cast<const WheelItemData&>(RequireItem(ItemType::Wheel, wheelID)).wheelGO;
}

const ModeData* GameDataManager::GetGameModeData(ModeData::ModeType modeType) const {
  return FindFirst(modeDatas.modeDatas, modeType, &ModeData::modeType);
}

int GameDataManager::GetGameModeUnlockPrice(ModeData::ModeType modeType) const {
  // A mode has no id, so its enumeration value takes that place in the message: a missing CarJump
  // reads "The catalogue has no mode 3".
  return MustExist(GetGameModeData(modeType), OWNER, "mode", static_cast<int>(modeType)).unlockPrice;
}

const RampData* GameDataManager::GetRampSeasonData(int seasonID) const {
  return FindFirst(rampDatas.rampDatas, seasonID, &RampData::seasonID);
}

const RampData& GameDataManager::RequireSeason(int seasonID) const {
  return MustExist(GetRampSeasonData(seasonID), OWNER, "season", seasonID);
}

RampData::UnlockType GameDataManager::GetRampSeasonUnlockType(int seasonID) const {
  return RequireSeason(seasonID).unlockType;
}

int GameDataManager::GetRampSeasonUnlockPrice(int seasonID) const { return RequireSeason(seasonID).unlockPrice; }

std::shared_ptr<Sprite> GameDataManager::GetRampSeasonAvatar(int seasonID) const {
  return Assets<Sprite>::Load(RequireSeason(seasonID).seasonAva);
}

const std::vector<Level>& GameDataManager::GetRampSeasonLevels(int seasonID) const {
  return RequireSeason(seasonID).levelDatas;
}

int GameDataManager::GetRampSeasonTotalStar(int seasonID) const {
  // Counts five stars for a level however many sub-missions it lists: 10 levels give 50, and a
  // season without levels gives 0.
  return STARS_PER_LEVEL * static_cast<int>(GetRampSeasonLevels(seasonID).size());
}

const Level* GameDataManager::GetRampLevelData(int seasonID, int levelID) const {
  const RampData* season = GetRampSeasonData(seasonID);
  // Null can mean an unknown season or an unknown level; the caller cannot tell which.
  return season ? FindFirst(season->levelDatas, levelID, &Level::levelID) : nullptr;
}

const Level& GameDataManager::RequireRampLevel(int seasonID, int levelID) const {
  // The formatted owner is a temporary that lives until the end of this statement, long enough for
  // the string_view that MustExist takes.
  return MustExist(GetRampLevelData(seasonID, levelID), fmt::format("Season {}", seasonID), "level", levelID);
}

LevelUnlockGameData::LevelUnlockType GameDataManager::GetRampLevelUnlockType(int seasonID, int levelID) const {
  return RequireRampLevel(seasonID, levelID).unlockCondition.unlockType;
}

int GameDataManager::GetRampLevelUnlockValue(int seasonID, int levelID) const {
  return RequireRampLevel(seasonID, levelID).unlockCondition.unlockValue;
}

MainMissionGameData::EMainMissionType GameDataManager::GetRampLevelMainMission(int seasonID, int levelID) const {
  return RequireRampLevel(seasonID, levelID).mainMission.missionType;
}

const std::vector<float>& GameDataManager::GetRampLevelMainMissionValues(int seasonID, int levelID) const {
  return RequireRampLevel(seasonID, levelID).mainMission.missionValue;
}

const std::vector<SubMissionGameData>& GameDataManager::GetRampLevelSubMission(int seasonID, int levelID) const {
  return RequireRampLevel(seasonID, levelID).subMission;
}

const Level& GameDataManager::GetJumpModeLevelData(int levelID) const {
  return MustExist(FindFirst(jumpModeDatas.levelDatas, levelID, &Level::levelID), OWNER, "jump level", levelID);
}

const Level* GameDataManager::GetLevelData(int levelID) const {
  return FindFirst(levelRampDatas.itemDatas, levelID, &Level::levelID);
}

// Counts entries, so it is not the highest id when the ids have gaps.
int GameDataManager::GetTotalLevel() const { return static_cast<int>(levelRampDatas.itemDatas.size()); }

}  // namespace sky

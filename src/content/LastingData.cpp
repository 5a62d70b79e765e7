/*
 * Reads `catalogue.json` into the `GameDataManager` component and gives `DataManager` its build
 * number. `ReadCatalogue` walks the top-level lists, and small readers turn each entry into a
 * record. They are strict: unexpected keys, wrong ids, prices or missions fail at the entry
 * concerned, so a mistake in the data shows up on loading and not during play.
 */
#include "content/LastingData.h"

#include <algorithm>

#include "gameplay/catalogue/GameDataManager.h"
#include "platform/core/Assets.h"
#include "platform/storage/JsonEntry.h"
#include "shell/DataManager.h"

namespace sky {
namespace {

using Level = Base::Brackwater::LevelData;

/// Raised with every release.
constexpr int BUILD_NUMBER = 1;

/// A record without "unlockType" is free.
template <class Record>
void ReadUnlockTerms(const JsonEntry& entry, Record& record) {
  entry.ReadIfPresent("unlockType", record.unlockType);
  // A free record returns before its price is looked at, so "unlockPrice" is needed only with an
  // unlock type; there, 0 or less fails.
  if (record.unlockType == decltype(record.unlockType)::None) return;
  record.unlockPrice = entry.Get<int>("unlockPrice");
  if (record.unlockPrice <= 0) entry["unlockPrice"].Fail("must be above 0");
}

template <class Item>
Item ReadItem(const JsonEntry& entry, ItemType type) {
  Item item{{.itemType = type,
             .id = entry.Get<int>("id"),
             .itemName = entry.Get<std::string>("name"),
             .itemAvatar = entry.Get<std::string>("picture")}};
  ReadUnlockTerms(entry, item);
  return item;
}

template <class Item>
std::vector<Item> ReadItems(const JsonEntry& list, ItemType type) {
  std::vector<Item> items;
  for (const JsonEntry& entry : list.Items()) {
    entry.AllowOnly({"id", "name", "picture", "unlockType", "unlockPrice"});
    items.push_back(ReadItem<Item>(entry, type));
  }
  return items;
}

WheelItemData ReadWheel(const JsonEntry& entry) {
  entry.AllowOnly({"id", "name", "picture", "model", "unlockType", "unlockPrice"});
  auto wheel = ReadItem<WheelItemData>(entry, ItemType::Wheel);
  // A model that cannot be loaded leaves `wheelGO` at its default, and the wheel still joins the
  // catalogue.
  if (const auto model = Assets<Template>::Load(entry.Get<std::string>("model"))) wheel.wheelGO = *model;
  return wheel;
}

/// A mission is written as {"AirTime": 6}: its type, and under that its target.
template <class Mission>
Mission ReadMission(const JsonEntry& entry) {
  // `Fail` has to end the read, since `members.front()` and `*type` below rely on the checks
  // before them. The target is read as whatever type the mission struct holds: a list of numbers
  // for a main mission.
  const auto members = entry.Members();
  if (members.size() != 1) entry.Fail("expected one mission type with its target");
  const auto& [name, target] = members.front();
  const auto type = ParseEnum<decltype(Mission::missionType)>(name);
  if (!type) entry.Fail("unknown mission \"" + name + "\"");
  return {*type, target.template As<decltype(Mission::missionValue)>()};
}

Level ReadLevel(const JsonEntry& entry) {
  entry.AllowOnly({"id", "name", "unlockType", "unlockValue", "main", "sub"});
  Level level{.name = entry.Get<std::string>("name"), .levelID = entry.Get<int>("id")};
  entry.ReadIfPresent("unlockType", level.unlockCondition.unlockType);
  entry.ReadIfPresent("unlockValue", level.unlockCondition.unlockValue);
  // "main" is optional here, as the jump and single levels share this reader; `ReadSeason` demands
  // it for its own levels.
  if (const auto main = entry.Find("main")) {
    level.mainMission = ReadMission<MainMissionGameData>(*main);
    const std::vector<float>& limits = level.mainMission.missionValue;
    // Equal neighbours pass: 10, 10, 20 is accepted, while 10, 20, 15 fails.
    if (limits.size() != 3 || !std::ranges::is_sorted(limits)) main->Fail("expected three rising thresholds");
  }
  for (const JsonEntry& sub : entry.Items("sub")) level.subMission.push_back(ReadMission<SubMissionGameData>(sub));
  return level;
}

// An id must equal its index: after the third entry is added the size is 3, so its id has to be 2.
// A gap, a duplicate or a swapped pair fails at the first entry out of place.
std::vector<Level> ReadLevels(const JsonEntry& list) {
  std::vector<Level> levels;
  for (const JsonEntry& entry : list.Items()) {
    levels.push_back(ReadLevel(entry));
    // A win opens the level with the next id, up to the number of levels.
    if (levels.back().levelID != std::ssize(levels) - 1) entry["id"].Fail("levels must be numbered in order from 0");
  }
  return levels;
}

RampData ReadSeason(const JsonEntry& entry) {
  entry.AllowOnly({"id", "picture", "unlockType", "unlockPrice", "levels"});
  RampData season{.seasonID = entry.Get<int>("id"),
                  .seasonAva = entry.Get<std::string>("picture"),
                  .levelDatas = ReadLevels(entry["levels"])};
  ReadUnlockTerms(entry, season);
  // Goes over the JSON a second time to apply the stricter season rule, so that an error points at
  // the level concerned.
  for (const JsonEntry& level : entry.Items("levels")) {
    if (!level.Has("main") || level.Items("sub").size() != 2)
      level.Fail("expected a main mission and two sub-missions");
  }
  return season;
}

ModeData ReadMode(const JsonEntry& entry) {
  entry.AllowOnly({"mode", "unlockType", "unlockPrice"});
  ModeData mode{.modeType = entry.Get<ModeData::ModeType>("mode")};
  ReadUnlockTerms(entry, mode);
  return mode;
}

}  // namespace

DataManager& AddDataManager(GameObject& object) {
  auto& owner = object.Add<DataManager>();
  owner.bundleVersion = BUILD_NUMBER;
  return owner;
}

GameDataManager& AddCatalogue(GameObject& object) {
  auto& catalogue = object.Add<GameDataManager>();
  ReadCatalogue(JsonEntry::LoadAsset("catalogue.json"), catalogue);
  return catalogue;
}

// Expects an empty catalogue: wheels, modes and seasons are appended, while the other lists are
// replaced, so a second read into the same object would double the first three.
void ReadCatalogue(const JsonEntry& root, GameDataManager& catalogue) {
  root.AllowOnly({"cars", "characters", "wheels", "modes", "seasons", "jumpLevels", "singleLevels"});
  catalogue.carDatas = {ReadItems<CarItemData>(root["cars"], ItemType::Car)};
  catalogue.charDatas = {ReadItems<CharacterItemData>(root["characters"], ItemType::Character)};
  for (const JsonEntry& entry : root["wheels"].Items()) catalogue.wheelDatas.itemDatas.push_back(ReadWheel(entry));
  for (const JsonEntry& entry : root["modes"].Items()) catalogue.modeDatas.modeDatas.push_back(ReadMode(entry));
  for (const JsonEntry& entry : root["seasons"].Items()) catalogue.rampDatas.rampDatas.push_back(ReadSeason(entry));
  catalogue.jumpModeDatas = {ReadLevels(root["jumpLevels"])};
  catalogue.levelRampDatas = {ReadLevels(root["singleLevels"])};
}

}  // namespace sky

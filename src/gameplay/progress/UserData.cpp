/*
 * Turns the player's progress into JSON and back. One list of named members, ForEachField, serves
 * both directions, so a name cannot differ between reading and writing. Read and Write walk it
 * recursively and treat each value as plain, a list or a record. Reading starts from a new
 * player's progress and replaces only what the entry holds.
 */
#include "gameplay/progress/UserData.h"

#include <concepts>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "gameplay/catalogue/Catalogue.h"
#include "platform/storage/JsonEntry.h"

namespace sky {
namespace {

using Progress = Base::Brackwater::UserData;

/// The stored members of every record, for reading and for writing: calls `field(name, member)` for each.
template <class Record, class Field>
void ForEachField(Record& record, Field field) {
  using Type = std::remove_const_t<Record>;
  // A separate test, not part of the chain below, so that a car or a season gets these members as
  // well as its own.
  if constexpr (std::derived_from<Type, UserItemBaseData>) {
    field("id", record.id);
    field("currentUnlockAmount", record.currentUnlockAmount);
    field("isUnlocked", record.isUnlocked);
  }
  if constexpr (std::same_as<Type, UserCarData>) {
    field("carColor", record.carColor);
    field("wheelID", record.wheelID);
    field("wheels", record.wheels);
  } else if constexpr (std::same_as<Type, UserRampSeasonData>) {
    field("totalStar", record.totalStar);
    field("highestLevel", record.highestLevel);
    field("currentLevel", record.currentLevel);
    field("levels", record.levels);
  } else if constexpr (std::same_as<Type, UserLevelData>) {
    field("levelID", record.levelID);
    field("mainMission", record.mainMission);
    field("subMissions", record.subMissions);
  } else if constexpr (std::same_as<Type, UserLevelDataMainMission> || std::same_as<Type, UserLevelDataSubMission>) {
    field("missionType", record.missionType);
    field("missionStar", record.missionStar);
  } else if constexpr (std::same_as<Type, UserJumpModeData>) {
    field("highestLevel", record.highestLevel);
    field("currentLevel", record.currentLevel);
  } else if constexpr (std::same_as<Type, Progress>) {
    field("coin", record.coin);
    field("highestLevel", record.highestLevel);
    field("currentLevel", record.currentLevel);
    field("currentCar", record.currentCar);
    field("currentCharacter", record.currentCharacter);
    field("currentRampSeason", record.currentRampSeason);
    field("cars", record.cars);
    field("characters", record.characters);
    field("modes", record.modes);
    field("rampSeason", record.rampSeason);
    field("jumpMode", record.jumpMode);
  }
}

// Strings are named here because std::string is also a range; testing Plain first keeps text from
// being handled as a list of characters.
template <class T>
concept Plain = std::integral<T> || std::same_as<T, std::string>;

template <class T>
void Read(const JsonEntry& entry, T& target) {
  if constexpr (Plain<T>) {
    target = entry.As<T>();
  } else if constexpr (std::ranges::range<T>) {
    // The list may already hold a new player's records. Without the clear, the stored ones would
    // be appended and ids would appear twice.
    target.clear();
    // Each element starts with its defaults, so a stored car without a "wheels" member still gets
    // wheel 0.
    for (const JsonEntry& item : entry.Items()) Read(item, target.emplace_back());
  } else {
    ForEachField(target, [&entry](const char* name, auto& member) {
      if (const auto stored = entry.Find(name)) Read(*stored, member);
    });
  }
}

template <class T>
nlohmann::json Write(const T& source) {
  if constexpr (Plain<T>) {
    return source;
  } else if constexpr (std::ranges::range<T>) {
    auto items = nlohmann::json::array();
    for (const auto& item : source) items.push_back(Write(item));
    return items;
  } else {
    auto members = nlohmann::json::object();
    ForEachField(source, [&members](const char* name, const auto& member) { members[name] = Write(member); });
    return members;
  }
}

UserItemBaseData Owned(auto id) { return {.id = static_cast<int>(id), .isUnlocked = true}; }

}  // namespace

// Only the id and the lock are given; the rest comes from the members' own defaults, so car 0 also
// owns wheel 0. FitToCatalogue builds one of these to learn what to give back, so a record added
// here reaches existing players too.
Base::Brackwater::UserData::UserData() {
  using enum ModeData::ModeType;
  cars.push_back({Owned(0)});
  for (const int id : {0, 1, 2}) characters.push_back({Owned(id)});
  for (const auto mode : {Skyvault, CarJump, SpecialCity}) modes.push_back({Owned(mode)});
  rampSeason.push_back({Owned(0)});
}

Progress Progress::FromJson(const JsonEntry& entry) {
  Progress progress;
  Read(entry, progress);
  return progress;
}

nlohmann::json Progress::ToJson() const { return Write(*this); }

}  // namespace sky

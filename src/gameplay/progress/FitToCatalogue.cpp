/*
 * Repairs progress after loading, in two stages. The first merges the records of a fresh UserData
 * into the loaded ones and needs no catalogue. The second checks the chosen car, character,
 * wheels, season and levels against the catalogue and falls back to id 0. The order matters: that
 * fallback counts on the merge having made id 0 owned.
 */
#include "gameplay/progress/FitToCatalogue.h"

#include <fmt/format.h>

#include <algorithm>

#include "gameplay/catalogue/FindFirst.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "platform/core/Log.h"

namespace sky {
namespace {

template <class Record>
void RestoreStarters(std::vector<Record>& records, const std::vector<Record>& starters) {
  for (const Record& starter : starters) {
    if (Record* record = FindFirst(records, starter.id, &Record::id)) {
      record->isUnlocked = true;
      // Clears what is missing but keeps an overpayment: 500 becomes 0, while -20 stays -20.
      record->currentUnlockAmount = std::min(record->currentUnlockAmount, 0);
    } else {
      records.push_back(starter);
    }
  }
}

/// Id 0 is a new player's choice of everything.
void ResetUnless(bool isPlayable, int& id, std::string_view what) {
  if (isPlayable || id == 0) return;
  Log::Warning(fmt::format("The saved {} {} is not available; using 0", what, id));
  id = 0;
}

template <class Record>
bool Owns(const std::vector<Record>& records, int id) {
  const Record* record = FindFirst(records, id, &Record::id);
  return record && record->isUnlocked;
}

/// The highest open level may lie beyond the last one, which means that all are open.
void FitLevels(int& current, int& highest, const std::vector<Base::Brackwater::LevelData>& levels) {
  // With levels 0 to 9, a current level of 10 goes back to 0, while a highest level of 10 is kept;
  // only a negative one is reset.
  ResetUnless(FindFirst(levels, current, &Base::Brackwater::LevelData::levelID), current, "level");
  ResetUnless(highest >= 0, highest, "highest level");
}

}  // namespace

void FitToCatalogue(Base::Brackwater::UserData& progress, const GameDataManager& catalogue) {
  const Base::Brackwater::UserData starter;
  RestoreStarters(progress.cars, starter.cars);
  RestoreStarters(progress.characters, starter.characters);
  RestoreStarters(progress.modes, starter.modes);
  RestoreStarters(progress.rampSeason, starter.rampSeason);

  // A catalogue that was made on demand is empty, and no measure of anything.
  if (catalogue.GetCarData().itemDatas.empty()) return;

  int& car = progress.currentCar;
  // Being in the catalogue is not enough: a car that is listed but still locked is also given up
  // for car 0.
  ResetUnless(catalogue.GetItemData(ItemType::Car, car) && Owns(progress.cars, car), car, "car");
  int& character = progress.currentCharacter;
  ResetUnless(catalogue.GetItemData(ItemType::Character, character) && Owns(progress.characters, character), character,
              "character");
  for (UserCarData& record : progress.cars) {
    RestoreStarters(record.wheels, starter.cars.front().wheels);
    // The -1 that SetCarWheel stores for a locked car becomes 0 here, unless the catalogue has
    // such an id.
    ResetUnless(catalogue.GetItemData(ItemType::Wheel, record.wheelID), record.wheelID, "wheel");
  }

  ResetUnless(catalogue.GetRampSeasonData(progress.currentRampSeason), progress.currentRampSeason, "season");
  for (UserRampSeasonData& record : progress.rampSeason) {
    if (const RampData* season = catalogue.GetRampSeasonData(record.id)) {
      FitLevels(record.currentLevel, record.highestLevel, season->levelDatas);
    }
  }
  FitLevels(progress.currentLevel, progress.highestLevel, catalogue.levelRampDatas.itemDatas);
  FitLevels(progress.jumpMode.currentLevel, progress.jumpMode.highestLevel, catalogue.GetJumpModeData().levelDatas);
}

}  // namespace sky

/*
 * Keeps the player's progress in memory and answers questions about coins, unlocks, choices and
 * level results. Awake loads and repairs it; later changes look up a record by id, alter it and
 * save the whole progress. Payments share one path: FindOrAdd makes a record with the full price
 * missing, then AddToMissing applies the payment and settles the lock. That path leaves the coin
 * balance alone, so the caller must also call UpdateUserCoin.
 */
#include "gameplay/progress/UserDataManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "framework/Saturate.h"
#include "gameplay/Constant.h"
#include "gameplay/catalogue/FindFirst.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/progress/FitToCatalogue.h"
#include "platform/storage/SaveStore.h"
#include "shell/SceneHelper.h"

namespace sky {
namespace {

using Progress = Base::Brackwater::UserData;

constexpr std::string_view OWNER = "The player's progress";

const GameDataManager& Catalogue() { return *GameDataManager::Instance(); }

auto* FindById(auto& records, int id) { return FindFirst(records, id, &UserItemBaseData::id); }
auto& RequireCar(auto& progress, int id) { return MustExist(FindById(progress.cars, id), OWNER, "car", id); }
auto& RequireSeason(auto& progress, int id) {
  return MustExist(FindById(progress.rampSeason, id), OWNER, "season", id);
}

bool IsUnlocked(const UserItemBaseData* record) { return record && record->isUnlocked; }

/// A new record starts with all of the price missing.
template <class Record>
Record& FindOrAdd(std::vector<Record>& records, int id, const std::function<int()>& price) {
  // The price is asked for only when a record must be made. Later payments work on the stored
  // amount, even if the catalogue's price has changed since.
  if (Record* record = FindById(records, id)) return *record;
  // Growing the list may move its records, so pointers and references into it that were taken
  // earlier must not be used afterwards.
  return records.emplace_back(Record{{.id = id, .currentUnlockAmount = price()}});
}

/// Null for an item that is neither a car nor a character.
UserItemBaseData* FindOrAddItem(Progress& progress, const BaseItemData& item) {
  const auto price = [&item] { return item.unlockPrice; };
  if (item.itemType == ItemType::Car) return &FindOrAdd(progress.cars, item.id, price);
  if (item.itemType == ItemType::Character) return &FindOrAdd(progress.characters, item.id, price);
  return nullptr;
}

void AddToMissing(UserItemBaseData& record, int value) {
  // With 500 missing, a value of -200 leaves 300 and the item stays locked; another -300 leaves 0
  // and unlocks it.
  record.currentUnlockAmount = SaturatingAdd(record.currentUnlockAmount, value);
  // The lock is worked out afresh each time, so a positive value can lock an owned item again: 0
  // plus 50 is 50 missing.
  record.isUnlocked = record.currentUnlockAmount <= 0;
}

/// Adds the stars that it gains to `total`.
template <class Mission>
void KeepBetter(Mission& stored, const Mission& result, int& total) {
  // An equal result is stored too, without changing the total, so a newly added mission gets its
  // type even at 0 stars.
  if (result.missionStar < stored.missionStar) return;
  // Only the gain counts: with a total of 10, a mission that goes from 1 star to 3 makes it 12.
  // The sum is done in double, since an int could overflow before it is brought into range.
  total = SaturateToInt(static_cast<double>(total) + result.missionStar - stored.missionStar);
  stored = result;
}

}  // namespace

void UserDataManager::Awake() {
  LazySingleton::Awake();
  // An object that is not the instance stops here, so it neither loads nor writes the save.
  if (!IsInstance()) return;
  // FromJson builds the whole progress before the assignment, so if it throws, _userData still
  // holds a new player's progress.
  const auto read = [this](const JsonEntry& entry) { _userData = Progress::FromJson(entry); };
  if (SaveStore::Load(Constant::USER_DATA_KEY, read)) FitToCatalogue(_userData, Catalogue());
  // Stores the repairs or, when nothing was loaded, a new player's progress.
  Save();
}

void UserDataManager::Start() { SceneHelper::LoadScene(Constant::SCENE_HOME, nullptr); }

void UserDataManager::Save() const { SaveStore::Save(Constant::USER_DATA_KEY, _userData.ToJson()); }

// `field` must lie inside _userData, since that is all that Save writes.
void UserDataManager::Store(int& field, int value) {
  field = value;
  Save();
}

void UserDataManager::UpdateUserCoin(int value) {
  const int old = _userData.coin;
  _userData.coin = SaturatingAdd(old, value);
  // Raised once the new balance is in place, so a listener that asks GetUserCoin gets the same
  // number as the event's second value.
  OnCoinChanged.Raise(old, _userData.coin);
  Save();
}

const UserItemBaseData* UserDataManager::GetUserItemData(ItemType type, int id) const {
  if (type == ItemType::Car) return FindById(_userData.cars, id);
  if (type == ItemType::Character) return FindById(_userData.characters, id);
  return nullptr;
}

bool UserDataManager::IsItemUnlocked(const BaseItemData& item) const {
  return IsUnlocked(GetUserItemData(item.itemType, item.id));
}

bool UserDataManager::IsItemSelected(const BaseItemData& item) const {
  return (item.itemType == ItemType::Car && item.id == _userData.currentCar) ||
         (item.itemType == ItemType::Character && item.id == _userData.currentCharacter);
}

bool UserDataManager::IsHaveItemToUnlock(ItemType itemType) const {
  // Asked of the catalogue's items, not of the records: an item that was never paid for has no
  // record and must still count as locked.
  const auto isLocked = [this](const BaseItemData& item) { return !IsItemUnlocked(item); };
  if (itemType == ItemType::Car) return std::ranges::any_of(Catalogue().GetCarData().itemDatas, isLocked);
  if (itemType == ItemType::Character) return std::ranges::any_of(Catalogue().GetCharData().itemDatas, isLocked);
  return false;
}

void UserDataManager::UpdateUserItemCurrentUnlockAmount(const BaseItemData& item, int value) {
  UserItemBaseData* record = FindOrAddItem(_userData, item);
  if (!record) return;
  AddToMissing(*record, value);
  Save();
}

void UserDataManager::SetUserItemUnlock(const BaseItemData& item) {
  // Makes the record when there is none, so an item can be given without any payment before.
  UserItemBaseData* record = FindOrAddItem(_userData, item);
  if (!record) return;
  record->currentUnlockAmount = 0;
  record->isUnlocked = true;
  Save();
}

void UserDataManager::SetCarColor(const BaseItemData& item, std::string_view hexColor) {
  UserCarData* car = FindById(_userData.cars, item.id);
  if (!IsUnlocked(car)) return;
  car->carColor = "#" + std::string(hexColor);
  Save();
}

std::string UserDataManager::GetCarColor(const BaseItemData& item) const {
  const UserCarData* car = FindById(_userData.cars, item.id);
  return IsUnlocked(car) ? car->carColor : "";
}

const UserWheelData* UserDataManager::GetWheelByCar(const BaseItemData& carGameData, int wheelID) const {
  return FindById(RequireCar(_userData, carGameData.id).wheels, wheelID);
}

bool UserDataManager::IsWheelUnlocked(const BaseItemData& carGameData, int wheelID) const {
  const UserCarData* car = FindById(_userData.cars, carGameData.id);
  return car && IsUnlocked(FindById(car->wheels, wheelID));
}

bool UserDataManager::IsWheelSelected(const BaseItemData& carGameData, int wheelID) const {
  const UserCarData* car = FindById(_userData.cars, carGameData.id);
  return IsUnlocked(car) && car->wheelID == wheelID;
}

void UserDataManager::UpdateWheelCurrentUnlockAmount(const BaseItemData& carGameData, int wheelID, int value) {
  const auto price = [wheelID] { return Catalogue().GetItemUnlockPrice(ItemType::Wheel, wheelID); };
  // The record goes into this car's own list, so the same wheel has to be paid for again on
  // another car, starting from the catalogue price.
  AddToMissing(FindOrAdd(RequireCar(_userData, carGameData.id).wheels, wheelID, price), value);
  Save();
}

void UserDataManager::SetCarWheel(int carID, int wheelID) {
  UserCarData& car = RequireCar(_userData, carID);
  // A wheel chosen for a locked car is not remembered: -1 is saved in its place.
  Store(car.wheelID, car.isUnlocked ? wheelID : -1);
}

int UserDataManager::GetCarWheelID(int carID) const { return RequireCar(_userData, carID).wheelID; }

bool UserDataManager::IsGameModeUnlocked(ModeData::ModeType modeType) const {
  return IsUnlocked(FindById(_userData.modes, static_cast<int>(modeType)));
}

void UserDataManager::UpdateGameModeCurrentUnlockAmount(ModeData::ModeType modeType, int value) {
  const auto price = [modeType] { return Catalogue().GetGameModeUnlockPrice(modeType); };
  UserModeData& mode = FindOrAdd(_userData.modes, static_cast<int>(modeType), price);
  AddToMissing(mode, value);
  // A mode keeps no overpayment, unlike the other records: 500 missing and 600 paid gives -100,
  // stored as 0. The lock was settled just before and stays open.
  mode.currentUnlockAmount = std::max(mode.currentUnlockAmount, 0);
  Save();
}

const UserRampSeasonData* UserDataManager::GetUserRampSeason(int seasonID) const {
  return FindById(_userData.rampSeason, seasonID);
}

bool UserDataManager::IsRampSeasonUnlocked(int seasonID) const { return IsUnlocked(GetUserRampSeason(seasonID)); }

void UserDataManager::UpdateUserRampSeasonUnlockAmount(int seasonID, int value) {
  const auto price = [seasonID] { return Catalogue().GetRampSeasonUnlockPrice(seasonID); };
  AddToMissing(FindOrAdd(_userData.rampSeason, seasonID, price), value);
  Save();
}

int UserDataManager::GetUserRampSeasonTotalStar(int seasonID) const {
  const UserRampSeasonData* season = GetUserRampSeason(seasonID);
  return season ? season->totalStar : 0;
}

int UserDataManager::GetTotalAllRampSeasonStar() const {
  int total = 0;
  for (const UserRampSeasonData& season : _userData.rampSeason) total = SaturatingAdd(total, season.totalStar);
  return total;
}

// UpdateUserRampLevelData already adds its gains to this total, so calling both for one result
// would count its stars twice.
void UserDataManager::UpdateUserRampSeasonTotalStar(int seasonID, int amount) {
  if (UserRampSeasonData* season = FindById(_userData.rampSeason, seasonID)) {
    season->totalStar = SaturatingAdd(season->totalStar, amount);
  }
  Save();
}

const UserLevelData* UserDataManager::GetUserRampLevelData(int seasonID, int levelID) const {
  const UserRampSeasonData* season = GetUserRampSeason(seasonID);
  return season ? FindFirst(season->levels, levelID, &UserLevelData::levelID) : nullptr;
}

bool UserDataManager::IsLevelUnlocked(int seasonID, int levelID) const {
  const UserRampSeasonData* season = GetUserRampSeason(seasonID);
  // The highest level is itself open: at 3, level 3 can be played and level 4 cannot. A locked
  // season opens none.
  return IsUnlocked(season) && season->highestLevel >= levelID;
}

int UserDataManager::GetHighestRampSeasonLevel(int seasonID) const {
  return RequireSeason(_userData, seasonID).highestLevel;
}

void UserDataManager::SetHighestRampSeasonLevel(int seasonID, int levelID) {
  Store(RequireSeason(_userData, seasonID).highestLevel, levelID);
}

int UserDataManager::GetCurrentRampSeasonLevel(int seasonID) const {
  return RequireSeason(_userData, seasonID).currentLevel;
}

void UserDataManager::SetCurrentRampSeasonLevel(int seasonID, int levelID) {
  Store(RequireSeason(_userData, seasonID).currentLevel, levelID);
}

void UserDataManager::UpdateUserRampLevelData(int seasonID, int levelID, const UserLevelData& data) {
  UserRampSeasonData& season = RequireSeason(_userData, seasonID);
  // The `levelID` argument alone picks the record; the id inside `data` is not read.
  UserLevelData* best = FindFirst(season.levels, levelID, &UserLevelData::levelID);
  if (!best) best = &season.levels.emplace_back(UserLevelData{.levelID = levelID});

  KeepBetter(best->mainMission, data.mainMission, season.totalStar);
  // Sub-missions are matched by position, not by type, so their order within a level must stay the
  // same. The stored list only grows, and new places start with 0 stars.
  if (best->subMissions.size() < data.subMissions.size()) best->subMissions.resize(data.subMissions.size());
  for (size_t i = 0; i < data.subMissions.size(); ++i) {
    KeepBetter(best->subMissions[i], data.subMissions[i], season.totalStar);
  }
  // Once, so that the file never holds a total that disagrees with its levels.
  Save();
}

}  // namespace sky

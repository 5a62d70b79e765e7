#pragma once

#include <string>
#include <string_view>

#include "framework/Singleton.h"
#include "gameplay/catalogue/Catalogue.h"
#include "gameplay/progress/UserData.h"

namespace sky {

/// Owns the player's progress and writes it through after each change. On its first frame it loads the main menu.
///
/// A record returned by pointer is null when there is none, and is good until the next change. An `...UnlockAmount`
/// call adds `value` to what is still missing, so paying is negative.
class UserDataManager : public LazySingleton<UserDataManager> {
 public:
  /// The old balance and the new one.
  Event<int, int> OnCoinChanged;

  int GetUserCoin() const { return _userData.coin; }
  bool IsEnoughCoin(int value) const { return _userData.coin >= value; }
  /// Negative to spend; the balance may go below 0.
  void UpdateUserCoin(int value);

  // Cars and characters.
  const UserItemBaseData* GetUserItemData(ItemType type, int id) const;
  bool IsItemUnlocked(const BaseItemData& item) const;
  bool IsItemSelected(const BaseItemData& item) const;
  bool IsHaveItemToUnlock(ItemType itemType) const;
  int GetCurrentCar() const { return _userData.currentCar; }
  void SetCurrentCar(int carID) { Store(_userData.currentCar, carID); }
  int GetCurrentCharacter() const { return _userData.currentCharacter; }
  void SetCurrentCharacter(int charID) { Store(_userData.currentCharacter, charID); }
  void UpdateUserItemCurrentUnlockAmount(const BaseItemData& item, int value);
  void SetUserItemUnlock(const BaseItemData& item);

  /// `hexColor` comes without "#". A locked car is left alone.
  void SetCarColor(const BaseItemData& item, std::string_view hexColor);
  /// With "#"; empty for a car that is unpainted or locked.
  std::string GetCarColor(const BaseItemData& item) const;

  // Wheels are owned per car. All but the two questions throw for a car that has no record.
  const UserWheelData* GetWheelByCar(const BaseItemData& carGameData, int wheelID) const;
  bool IsWheelUnlocked(const BaseItemData& carGameData, int wheelID) const;
  bool IsWheelSelected(const BaseItemData& carGameData, int wheelID) const;
  void UpdateWheelCurrentUnlockAmount(const BaseItemData& carGameData, int wheelID, int value);
  void SetCarWheel(int carID, int wheelID);
  int GetCarWheelID(int carID) const;

  bool IsGameModeUnlocked(ModeData::ModeType modeType) const;
  void UpdateGameModeCurrentUnlockAmount(ModeData::ModeType modeType, int value);

  // The single level list.
  int GetHighestLevel() const { return _userData.highestLevel; }
  void SetHighestLevel(int levelID) { Store(_userData.highestLevel, levelID); }
  int GetCurrentLevel() const { return _userData.currentLevel; }
  void SetCurrentLevel(int levelID) { Store(_userData.currentLevel, levelID); }
  bool IsLevelUnlocked(int levelID) const { return _userData.highestLevel >= levelID; }

  // Seasons.
  int GetCurrentRampSeason() const { return _userData.currentRampSeason; }
  /// Written by the next save.
  void SetCurrentRampSeason(int seasonID) { _userData.currentRampSeason = seasonID; }
  const UserRampSeasonData* GetUserRampSeason(int seasonID) const;
  const UserRampSeasonData& GetUserLastestRampSeason() const { return _userData.rampSeason.back(); }
  bool IsRampSeasonUnlocked(int seasonID) const;
  void UpdateUserRampSeasonUnlockAmount(int seasonID, int value);
  int GetUserRampSeasonTotalStar(int seasonID) const;
  int GetTotalAllRampSeasonStar() const;
  void UpdateUserRampSeasonTotalStar(int seasonID, int amount);
  const UserLevelData* GetUserRampLevelData(int seasonID, int levelID) const;
  bool IsLevelUnlocked(int seasonID, int levelID) const;

  // These throw for a season that has no record.
  int GetHighestRampSeasonLevel(int seasonID) const;
  void SetHighestRampSeasonLevel(int seasonID, int levelID);
  int GetCurrentRampSeasonLevel(int seasonID) const;
  void SetCurrentRampSeasonLevel(int seasonID, int levelID);
  /// Keeps the better stars of each mission, and adds what was gained to the season's total.
  void UpdateUserRampLevelData(int seasonID, int levelID, const UserLevelData& data);

  // Jump levels.
  int GetHighestJumpModeLevel() const { return _userData.jumpMode.highestLevel; }
  void SetHighestJumpModeLevel(int levelID) { Store(_userData.jumpMode.highestLevel, levelID); }
  int GetCurrenJumpModeLevel() const { return _userData.jumpMode.currentLevel; }
  void SetCurrentJumpModeLevel(int levelID) { Store(_userData.jumpMode.currentLevel, levelID); }
  bool IsLevelJumpUnlocked(int levelID) const { return _userData.jumpMode.highestLevel >= levelID; }

 private:
  void Awake() override;
  void Start() override;

  void Store(int& field, int value);
  void Save() const;

  Base::Brackwater::UserData _userData;
};

}  // namespace sky

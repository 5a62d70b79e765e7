#pragma once

#include <memory>

#include "framework/GameConfigBase.h"
#include "framework/UserDataBase.h"

namespace sky {

class GameConfig : public GameConfigBase {
 public:
  bool addMoreHere = true;

  NrbfRecord SavedRecord();
};

/// The player's profile, which feeds analytics, the ads and the launch.
/// Coins, cars and levels are in `Base::Brackwater::UserData`.
class UserData : public UserDataBase {
 public:
  UserData() { levelData.processScale = 2; }

  int totalWin = 0;
  int totalComplete = 0;
  bool isFirstTime = true;  ///< this launch found no save file
  LevelData levelData;
  float shield = 0;
  int nitro = 0;

  /// Never below 0.
  float LevelPoint() const { return _levelPoint; }
  void SetLevelPoint(float value);
  /// Adds the points of the current streak.
  void SetLevelPoint();

  // A read repairs a value of the wrong sign.
  float WinPoint();
  void SetWinPoint(float value) { _winPoint = value; }
  float LosePoint();
  void SetLosePoint(float value) { _losePoint = value; }

  // A streak above 0 ends the other one.
  int WinStreak() const { return _winStreak; }
  void SetWinStreak(int value);
  int LoseStreak() const { return _loseStreak; }
  void SetLoseStreak(int value);

  NrbfRecord SavedRecord();

 private:
  static constexpr float DEFAULT_WIN_POINT = 0.1f;
  static constexpr float DEFAULT_LOSE_POINT = -1;

  float _levelPoint = 0.5f;
  float _winPoint = DEFAULT_WIN_POINT;
  float _losePoint = DEFAULT_LOSE_POINT;
  int _winStreak = 0;
  int _loseStreak = 0;
};

/// What the binary save holds.
struct GameData {
  GameData() { userData->name = "YOU"; }

  std::shared_ptr<GameConfig> gameConfig = std::make_shared<GameConfig>();
  std::shared_ptr<UserData> userData = std::make_shared<UserData>();

  /// The copy shares both parts with this record.
  GameData Clone() const { return *this; }

  NrbfRecord SavedRecord();
};

}  // namespace sky

/*
 * Lists the fields that are saved for the configuration and the profile, nests both in one record,
 * and keeps the rules for the profile's points and streaks. The records hold the addresses of the
 * members, so the object must outlive a record made from it.
 */
#include "shell/GameData.h"

#include <algorithm>
#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace sky {
namespace {

constexpr std::string_view GAME_LIBRARY = "Skyvault, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace

NrbfRecord GameConfig::SavedRecord() {
  std::vector<NrbfField> fields = {{"_addMoreHere", &addMoreHere}};
  AppendSavedFields(fields);
  return {"GameConfig", GAME_LIBRARY, std::move(fields)};
}

void UserData::SetLevelPoint(float value) { _levelPoint = std::max(0.0f, value); }

void UserData::SetLevelPoint() {
  // With the defaults, 0.5 points and 2 wins give 0.5 + 0.1 * 2 = 0.7, while 3 losses give 0.5 - 3
  // = -2.5, which is stored as 0.
  SetLevelPoint(_levelPoint + WinPoint() * static_cast<float>(_winStreak) +
                LosePoint() * static_cast<float>(_loseStreak));
  Log::Info(fmt::format("Set Level Point: winStreak: {} loseStreak: {} levelPoint: {}", _winStreak, _loseStreak,
                        NumberText(_levelPoint)));
}

// A value of 0 counts as wrong too. The default is written back to the field, so a later save
// holds the repaired number.
float UserData::WinPoint() { return _winPoint > 0 ? _winPoint : _winPoint = DEFAULT_WIN_POINT; }
float UserData::LosePoint() { return _losePoint < 0 ? _losePoint : _losePoint = DEFAULT_LOSE_POINT; }

void UserData::SetWinStreak(int value) {
  _winStreak = value;
  // Setting a streak to 0 leaves the other one as it is.
  if (value > 0) _loseStreak = 0;
}

void UserData::SetLoseStreak(int value) {
  _loseStreak = value;
  if (value > 0) _winStreak = 0;
}

NrbfRecord UserData::SavedRecord() {
  std::vector<NrbfField> fields = {
      {"totalWin", &totalWin},
      {"totalComplete", &totalComplete},
      {"_isFirstTime", &isFirstTime},
      {"_levelPoint", &_levelPoint},
      {"_winPoint", &_winPoint},
      {"_losePoint", &_losePoint},
      {"_winStreak", &_winStreak},
      {"_loseStreak", &_loseStreak},
      {"levelData", levelData.SavedRecord()},
      {"shield", &shield},
      {"nitro", &nitro},
  };
  AppendSavedFields(fields);
  return {"UserData", GAME_LIBRARY, std::move(fields)};
}

NrbfRecord GameData::SavedRecord() {
  return {"GameData", GAME_LIBRARY, {{"gameConfig", gameConfig->SavedRecord()}, {"userData", userData->SavedRecord()}}};
}

}  // namespace sky

#pragma once

#include <string>
#include <vector>

#include "playtest/driver/Driver.h"

// Steps through a level, for a driver that has reached the menu.
namespace sky {

struct LevelId {
  enum class Kind { Season, Jump, SpecialCity };

  Kind kind = Kind::Season;
  int level = 0;
  int season = 0;

  static LevelId Season(int season, int level) { return {Kind::Season, level, season}; }
  static LevelId Jump(int level) { return {Kind::Jump, level}; }
  static LevelId SpecialCity() { return {Kind::SpecialCity}; }
  /// The season and jump levels of the catalogue.
  static std::vector<LevelId> AllThatCanBeWon();

  std::string SceneName() const;
};

/// Makes the car the player's own, and the selected one.
void GiveCar(int carId);
/// Opens the level, its season and the levels before it.
void UnlockLevel(LevelId id);

/// Unlocks the level and loads it as its button would, but with no ad. Returns once the loading screen has gone.
void EnterLevel(Driver& driver, LevelId id);
/// Skips the fly-over and takes the first character, which enters `Play`.
void ChooseCharacter(Driver& driver);
/// Walks, with the keys, until the button of that car shows.
void WalkToCar(Driver& driver, int carId);
/// Walks to the selected car and gets in.
void GetIntoCar(Driver& driver);
/// All of the above: leaves the player in the selected car at the level's start.
void StartLevel(Driver& driver, LevelId id);

}  // namespace sky

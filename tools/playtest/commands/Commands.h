#pragma once

#include <string>

#include "playtest/driver/Driver.h"

/// Each gets a driver that has not launched the game yet, and throws when it fails.
namespace sky::Commands {

/// Plays the script in a file; "-" is standard input.
void Run(Driver& driver, const std::string& file);

struct LevelsOptions {
  int car = 0;
  std::string only;  ///< the start of a level's name; empty for all
  bool isHandicapped = false;
  bool isNovice = false;  ///< also counts wall contacts and falls; a lost level is then only a measurement
  bool hasDetails = false;
  std::filesystem::path pictures;  ///< a folder; empty for none
};

/// The autopilot plays every level that can be won.
void Levels(Driver& driver, const LevelsOptions& options);

struct TourOptions {
  std::filesystem::path folder;
  std::string language = "English";
  std::string only;  ///< a chapter's name; empty for all
};

/// Takes a picture of every screen, popup and level, and names each text that overflows or had to shrink far.
void Tour(Driver& driver, const TourOptions& options);

/// Measures the heaviest level of each mode, and the garage. `only` is the start of a scene's name; empty for all.
void Bench(Driver& driver, const std::string& only);

struct MonkeyOptions {
  float minutes = 0;  ///< of game time
  bool printsLog = false;
  std::filesystem::path pictures;  ///< a folder; empty for none
};

/// Plays at random, and reports what it reached and what went wrong.
void RunMonkey(Driver& driver, const MonkeyOptions& options);

}  // namespace sky::Commands

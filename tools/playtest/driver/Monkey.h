#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "playtest/driver/Watchdog.h"

namespace sky {

class Control;
class Driver;

/// Plays the game at random: it taps whatever shows, drives well and badly, sends the app to the background, resizes
/// and relaunches it, and has its services fail. The driver's seed decides the whole run.
class Monkey {
 public:
  struct Report {
    int errors = 0;
    int deadEnds = 0;
    int launches = 0;
    int wins = 0;
    int losses = 0;
    // What it reached.
    std::set<std::string> modes, scenes, screens;
    /// Screens that it saw built, but never shown.
    std::set<std::string> missedScreens;
  };

  /// A folder for a picture of each finding; empty for none.
  std::filesystem::path pictures;

  /// Each finding is written to `findings`, with the screen and the end of the log.
  Monkey(Driver& player, std::ostream& findings);

  /// Launches the game, and again after each finding, until it has run for that long.
  Report Play(float minutes);

 private:
  /// How it plays a level.
  enum class Mood { Winning, Crashing, Dawdling, Fidgeting };

  void Launch();
  void PlayLaunch(double secondsLeft);
  void NoteScreens();
  void Record(const Finding& finding);

  void Act();
  void ActAnywhere();
  void ActInPlay();
  void Wait();
  void TapSomething();
  const Control* ChooseControl();
  void DragSomewhere();
  void HoldKeys();
  void Swerve();
  void Dawdle();
  void Interrupt();
  void Resize();
  void ChangeServices();
  void ChangeConfiguration();
  void ReceiveGift();
  Vec2 AnyPoint();

  Driver& driver;
  std::ostream& out;
  Random random;
  Report report;
  Object listener;
  Mood mood = Mood::Winning;
  std::map<std::string, int> tapCounts;  // by path
  double secondsPlayed = 0;              // in the launches that have ended
};

}  // namespace sky

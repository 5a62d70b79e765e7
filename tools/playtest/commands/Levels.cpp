/*
 * Plays every winnable level whose scene name starts with the given text, and prints a line for
 * each and a count at the end. The outer loop launches the game once, then hands each level to a
 * function that quits, relaunches, drives with the autopilot and reads the result from the game's
 * managers. A level whose steps cannot be carried out is printed as lost and the loop goes on.
 * Wall contacts and falls are summed across the levels.
 */
#include <fmt/format.h>

#include <iostream>

#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/modes/JumpGameManager.h"
#include "gameplay/modes/RampGameManager.h"
#include "platform/core/Format.h"
#include "platform/host/Offscreen.h"
#include "platform/vehicle/CarDamage.h"
#include "playtest/commands/Commands.h"
#include "playtest/driver/LevelPlay.h"
#include "playtest/driver/Mishaps.h"

namespace sky {
namespace {

constexpr float PICTURE_INTERVAL = 2;  // seconds

struct Totals {
  int walls = 0;
  int falls = 0;

  std::string Text() const { return fmt::format(" walls={} falls={}", walls, falls); }
};

Autopilot::Skill SkillOf(const Commands::LevelsOptions& options) {
  if (options.isNovice) return Autopilot::Skill::Novice;
  return options.isHandicapped ? Autopilot::Skill::Handicapped : Autopilot::Skill::Expert;
}

/// What a level's thresholds and targets are set from.
std::string Details() {
  // With no active car the count of lost wheels is given as 0.
  const CarController* car = PlayerVehicle::Active();
  std::string text = fmt::format(" wheels_lost={}", car ? car->Damage().numWheelDetached : 0);
  if (const RampGameManager* game = RampGameManager::Current()) {
    text += fmt::format(" main={:.1f}", game->mainMissionProgressController->GetCurrentProgress());
    for (const auto& [type, amount] : game->subMissionsProgressController->GetMissions()) {
      text += fmt::format(" {}={:.1f}", EnumName(type), amount);
    }
  }
  return text;
}

// Needs a ramp or a jump game to be current: without a ramp game, the jump game is used unchecked.
std::string Score() {
  if (const RampGameManager* game = RampGameManager::Current()) {
    return fmt::format("stars={}", game->StarMainMission() + game->StarSubMission());
  }
  const JumpGameManager& game = *JumpGameManager::Current();
  return fmt::format("distance={:.0f} grade={}", game.Distance(), EnumName(game.GetFinishType()));
}

bool Play(Driver& driver, LevelId id, const Commands::LevelsOptions& options, Totals& totals) {
  // Each level starts with a sound car.
  driver.Quit();
  // Done between quitting and launching, so that no running game holds the old condition or writes
  // it back before the new one starts.
  std::filesystem::remove_all(driver.facts.dataFolder / Constant::CONDITION_FILE_PATH);
  driver.Launch();
  if (!options.pictures.empty()) Offscreen::Attach();
  driver.ReachMenu();
  GiveCar(options.car);
  StartLevel(driver, id);

  if (!options.pictures.empty()) {
    GameManager::Instance->Repeat(0, PICTURE_INTERVAL, [&, count = 0]() mutable {
      // The counter lives in the lambda, so the numbers of a level's pictures start again at 000.
      Driver::SavePicture(options.pictures / fmt::format("{}_{:03}.png", id.SceneName(), count++));
    });
  }
  const Mishaps mishaps;
  driver.Drive(Driver::DRIVE_LIMIT, SkillOf(options));

  // Any other state at the end of the drive counts as lost, also when the time limit ended it.
  const bool isWon = GameStateManager::CurrentState() == GameState::WaitComplete;
  const GameManager& game = *GameManager::Instance;
  const Totals level{mishaps.Walls(), mishaps.Falls()};
  totals.walls += level.walls;
  totals.falls += level.falls;
  std::cout << fmt::format("{} {} time={:.1f} {} respawns={}{}{}\n", id.SceneName(), isWon ? "won" : "lost",
                           game.CurrentPlayTime(), Score(), Constant::AMOUNT_RESPAWN - game.AmountRespawn(),
                           options.isNovice ? level.Text() : "", options.hasDetails ? Details() : "");
  return isWon;
}

}  // namespace

void Commands::Levels(Driver& driver, const LevelsOptions& options) {
  driver.printsLog = false;
  if (!options.pictures.empty()) std::filesystem::create_directories(options.pictures);
  driver.Launch();
  driver.ReachMenu();

  int played = 0, won = 0;
  Totals totals;
  for (const LevelId id : LevelId::AllThatCanBeWon()) {
    if (!id.SceneName().starts_with(options.only)) continue;
    // Counted before the attempt: a level that throws `MissedStep` is played but not won, and adds
    // nothing to the totals. Other exceptions end the whole run.
    ++played;
    try {
      won += Play(driver, id, options, totals);
    } catch (const MissedStep& error) {
      std::cout << id.SceneName() << " lost: " << error.what() << '\n';
    }
    std::cout << std::flush;
  }
  std::cout << won << " of " << played << " won" << (options.isNovice ? totals.Text() : "") << '\n';
  // With 11 of 12 won this throws, unless the skill is novice. With nothing played it throws for a
  // novice too, so a mistyped name cannot pass as a success.
  if (played == 0 || (won < played && !options.isNovice)) throw std::runtime_error("Not every level was won");
}

}  // namespace sky

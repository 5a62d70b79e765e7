/*
 * Lets the monkey play for the given minutes of game time, then prints what its report counted and
 * which screens it reached or missed.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <iostream>
#include <stdexcept>

#include "playtest/commands/Commands.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Monkey.h"

namespace sky {

void Commands::RunMonkey(Driver& driver, const MonkeyOptions& options) {
  driver.printsLog = options.printsLog;
  if (!options.pictures.empty()) std::filesystem::create_directories(options.pictures);
  Monkey monkey(driver, std::cout);
  monkey.pictures = options.pictures;
  const Monkey::Report report = monkey.Play(options.minutes);

  std::cout << fmt::format("launches={} wins={} losses={}\n", report.launches, report.wins, report.losses)
            << fmt::format("scenes: {}\n", fmt::join(report.scenes, " "))
            << fmt::format("modes: {}\n", fmt::join(report.modes, " "))
            << fmt::format("screens: {}\n", fmt::join(report.screens, " "))
            << fmt::format("screens not reached: {}\n", fmt::join(report.missedScreens, " "))
            << fmt::format("errors={} dead_ends={}\n", report.errors, report.deadEnds);
  // Thrown after the summary is printed, so the counts are there to read when the command fails.
  // One error or one dead end is enough; lost levels and missed screens are not.
  if (report.errors + report.deadEnds > 0) throw std::runtime_error("The monkey found something");
}

}  // namespace sky

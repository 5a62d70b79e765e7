/*
 * Reads the command line and runs one command on a shared driver. The options write straight into
 * the driver and the option structs, and each subcommand's callback then starts its work from
 * inside the parse. Failures of the command line, of the command and of the game all end in the
 * handlers at the bottom, which choose the exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "platform/host/Desktop.h"
#include "playtest/commands/Commands.h"

int main(int argc, char** argv) {
  using namespace sky;
  Driver driver;
  driver.printsLog = true;
  std::string size = "1280x720";

  CLI::App options("Plays Skyvault without a window, as fast as it can", "playtest");
  // Exactly one subcommand is needed. With fallthrough, the common options may also follow it, as
  // in "playtest run FILE --seed 5". It is set before the subcommands are added because they
  // inherit it.
  options.require_subcommand(1)->fallthrough();
  options.add_option("--data-dir", driver.facts.dataFolder, "In place of a new temporary folder")->type_name("DIR");
  options.add_option("--seed", driver.facts.seed, "The same seed and steps give the same run")->type_name("N");
  options.add_option("--size", size, "The size of the screen")->type_name("WxH")->capture_default_str();
  options.add_option("--record", driver.recording, "Write the sound of the last launch to a WAV file")
      ->type_name("FILE");
  // Runs once the arguments are read but before the subcommand's callback, so the screen size and
  // the data folder are ready when a command starts.
  options.parse_complete_callback([&] {
    driver.facts.screenSize = Desktop::ParseSize(size);
    std::filesystem::create_directories(driver.facts.dataFolder);
  });

  // The callbacks hold this and the option structs below by reference, so they must live until the
  // parse is over.
  std::string file;
  CLI::App* run = options.add_subcommand("run", "Play a script")->callback([&] { Commands::Run(driver, file); });
  run->add_option("FILE", file, "One step a line; - is standard input")->required();
  run->footer("Steps: menu | wait S | tap NAME | key NAME down|up | until NAME [S] | drive [S] | ui | shot FILE.png");

  Commands::LevelsOptions choice;
  CLI::App* levels = options.add_subcommand("levels", "Let the autopilot play every level that can be won");
  levels->add_option("--car", choice.car, "The car to drive")->type_name("ID");
  levels->add_option("--only", choice.only, "Only the levels whose names start so")->type_name("NAME");
  CLI::Option* handicap =
      levels->add_flag("--handicap", choice.isHandicapped, "With a quarter of a second of reaction time");
  // A run is either handicapped or a novice's; giving both flags is a parse error.
  levels
      ->add_flag("--novice", choice.isNovice,
                 "As a first-time player, and count wall contacts and falls; the seed varies its run")
      ->excludes(handicap);
  levels->add_flag("--details", choice.hasDetails, "Also print every mission's amount");
  levels->add_option("--pictures", choice.pictures, "Take a picture every two seconds")->type_name("DIR");
  levels->callback([&] { Commands::Levels(driver, choice); });

  Commands::TourOptions trip;
  CLI::App* tour = options.add_subcommand("tour", "Take a picture of every screen, popup and level");
  tour->add_option("DIR", trip.folder, "Where the pictures go")->required();
  tour->add_option("--language", trip.language, "English, French, Japanese or Spanish")->type_name("NAME");
  tour->add_option("--only", trip.only, "launch, menus, garage, season, popups, jump, city, levels or tester")
      ->type_name("NAME");
  tour->callback([&] { Commands::Tour(driver, trip); });

  std::string scene;
  CLI::App* bench = options.add_subcommand("bench", "Measure frame time, simulation speed, load time and memory");
  bench->add_option("--only", scene, "Only the scenes whose names start so")->type_name("NAME");
  bench->callback([&] { Commands::Bench(driver, scene); });

  Commands::MonkeyOptions antics;
  CLI::App* monkey = options.add_subcommand("monkey", "Tap and drive at random, while services fail");
  monkey->add_option("--minutes", antics.minutes, "Of game time")->type_name("M")->required();
  monkey->add_flag("--log", antics.printsLog, "Print the game's log, with every deed in it");
  monkey->add_option("--pictures", antics.pictures, "Take a picture of each finding")->type_name("DIR");
  monkey->callback([&] { Commands::RunMonkey(driver, antics); });

  try {
    // The chosen command runs in here, so its exceptions reach the handlers below too.
    options.parse(argc, argv);
    // Quitting comes before the faults are taken, so that any it brings about are counted. A
    // command that finished normally still fails the run if there are faults.
    driver.Quit();
    const auto faults = driver.TakeFaults();
    // This lands in the last handler, which quits again, so Quit has to bear a second call.
    if (!faults.empty()) throw std::runtime_error(std::to_string(faults.size()) + " faults, the first: " + faults[0]);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    // Thrown for a request such as --help, which is no failure. It must be caught before
    // std::exception, its base, or the help would end as an error.
    return options.exit(request);
  } catch (const std::exception& error) {
    // Wrong arguments arrive here as well, since the library's parse errors derive from
    // std::exception.
    driver.Quit();
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

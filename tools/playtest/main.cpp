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
  options.require_subcommand(1)->fallthrough();
  options.add_option("--data-dir", driver.facts.dataFolder, "In place of a new temporary folder")->type_name("DIR");
  options.add_option("--seed", driver.facts.seed, "The same seed and steps give the same run")->type_name("N");
  options.add_option("--size", size, "The size of the screen")->type_name("WxH")->capture_default_str();
  options.parse_complete_callback([&] {
    driver.facts.screenSize = Desktop::ParseSize(size);
    std::filesystem::create_directories(driver.facts.dataFolder);
  });

  std::string file;
  CLI::App* run = options.add_subcommand("run", "Play a script")->callback([&] { Commands::Run(driver, file); });
  run->add_option("FILE", file, "One step a line; - is standard input")->required();
  run->footer("Steps: menu | wait S | tap NAME | key NAME down|up | until NAME [S] | drive [S] | ui | shot FILE.png");

  try {
    options.parse(argc, argv);
    driver.Quit();
    const auto faults = driver.TakeFaults();
    if (!faults.empty()) throw std::runtime_error(std::to_string(faults.size()) + " faults, the first: " + faults[0]);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    return options.exit(request);
  } catch (const std::exception& error) {
    driver.Quit();
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

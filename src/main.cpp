/*
 * Reads the command line into the game's facts and window options and hands both to the desktop
 * host. A standard exception on the way becomes a message on the error stream and a failing exit
 * code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "content/Game.h"
#include "platform/host/Desktop.h"

int main(int argc, char** argv) {
  sky::AppFacts facts = sky::GameFacts();
  sky::WindowOptions window{.title = "Skyvault"};
  std::string size = "1280x720";

  CLI::App options("Skyvault, a car-stunt game", "skyvault");
  options.add_option("--data-dir", facts.dataFolder, "Where progress and settings are kept")->type_name("DIR");
  options.add_option("--size", size, "The size of the window")->type_name("WxH")->capture_default_str();
  options.add_flag("--fullscreen", window.isFullscreen, "Fill the screen");
  options.set_version_flag("--version", "Skyvault " + facts.version);

  try {
    options.parse(argc, argv);
    window.size = sky::Desktop::ParseSize(size);
    sky::Desktop::Run(facts, window, sky::LaunchGame);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    // CLI11 throws for help and version requests too. They derive from std::exception, so this
    // handler must stand before the general one.
    return options.exit(request);
  } catch (const std::exception& error) {
    std::cerr << "skyvault: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

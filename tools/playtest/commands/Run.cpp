/*
 * Reads a script from a file or standard input before launching the game, so that unreadable input
 * fails without a launch, then plays it.
 */
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "playtest/commands/Commands.h"
#include "playtest/driver/Script.h"

namespace sky {

void Commands::Run(Driver& driver, const std::string& file) {
  std::ifstream stream;
  if (file != "-") stream.open(file);
  std::istream& text = file == "-" ? std::cin : stream;
  if (!text) throw std::runtime_error("Cannot read " + file);
  const Script script(text);
  if (text.bad()) throw std::runtime_error("Cannot read " + file);

  driver.Launch();
  script.Play(driver, std::cout);
}

}  // namespace sky

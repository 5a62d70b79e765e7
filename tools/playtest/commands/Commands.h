#pragma once

#include <string>

#include "playtest/driver/Driver.h"

/// Each gets a driver that has not launched the game yet, and throws when it fails.
namespace sky::Commands {

/// Plays the script in a file; "-" is standard input.
void Run(Driver& driver, const std::string& file);

}  // namespace sky::Commands

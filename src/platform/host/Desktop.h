#pragma once

#include <string_view>

#include "platform/core/App.h"
#include "platform/host/Window.h"

/// Runs an app in a desktop window.
namespace sky::Desktop {

/// Reads "1280x720". Throws for anything else, or for a size that no screen has.
Int2 ParseSize(std::string_view text);

/// Calls `launch` in a new app and plays it until the window is closed or a signal asks it to quit.
/// It sets the facts that come from the machine; an empty data folder becomes the user's own.
/// Throws when there is no display or no usable data folder.
void Run(AppFacts facts, const WindowOptions& options, const Action& launch);

}  // namespace sky::Desktop

#pragma once

#include <filesystem>

/// Pictures of a run that has no window. Nothing is drawn until it is asked for.
namespace sky::Offscreen {

/// Gives the running app a graphics device, if it has none. Effects only run from then on.
void Attach();
/// Writes what the screen would show now as a PNG, making its folder if need be.
void SavePicture(const std::filesystem::path& file);

}  // namespace sky::Offscreen

#pragma once

#include <filesystem>

/// Where the running app's sound goes, until the run ends. Until one of these is called it goes nowhere, and no
/// sample is ever made.
namespace sky::AudioOutput {

/// Plays through the default device, which rests while the app is paused. Without a device the game stays silent.
void OpenDevice();

/// Writes the mix of every frame from now on to a 16-bit stereo WAV file, however fast the frames run.
/// Throws when it cannot.
void RecordTo(const std::filesystem::path& wavFile);

}  // namespace sky::AudioOutput

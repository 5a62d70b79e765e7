#pragma once

namespace sky {

/// Registers every tune under its name and every effect under "Sounds/" + its name, as `Assets<AudioClip>`.
void RegisterSounds();

// The parts of `RegisterSounds`.
void RegisterTunes();
void RegisterVoices();

}  // namespace sky

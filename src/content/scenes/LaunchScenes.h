#pragma once

namespace sky {

inline constexpr char LAUNCH_SCENE[] = "Launch";
/// Asks for the year of birth where the other offers the brand chooser.
inline constexpr char AGE_GATE_LAUNCH_SCENE[] = "LaunchAgeGate";
/// The one of the two that has build index 0.
inline constexpr const char* FIRST_SCENE = LAUNCH_SCENE;

/// Registers both launch scenes, and the looks of the consent and audio-ad stand-ins.
void RegisterLaunchScenes();

}  // namespace sky

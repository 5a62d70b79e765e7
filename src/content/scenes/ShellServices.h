#pragma once

#include "platform/core/GameObject.h"

namespace sky {

class MusicManager;
class SoundManager;

struct ShellServices {
  MusicManager& music;
  SoundManager& sound;
};

/// Adds music, sound effects, the menu's listener, the scene loader with the loading screen, and the debug switch to
/// the root of a scene that is loaded once. All of them outlive it. Give the managers their sliders in the same build.
ShellServices BuildShellServices(GameObject& sceneRoot);

}  // namespace sky

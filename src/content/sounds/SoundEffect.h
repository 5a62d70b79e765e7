#pragma once

#include <functional>
#include <string>

#include "content/sounds/Synth.h"

namespace sky {

struct SoundEffect {
  std::string name;
  float seconds;
  float peak;  ///< its level in the mix, 0 to 1
  std::function<void(Synth::Track&)> build;
  float drive = 0;  ///< see `Synth::Normalize`
  bool isLoop = false;
};

void RegisterSoundEffect(const SoundEffect& effect);

}  // namespace sky

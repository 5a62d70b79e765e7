#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Ref.h"

namespace sky {

class AudioSource;

/// Private to the audio layer. Each frame it moves every voice on, and tells the device, if any, what is to be heard.
class Mixer : public Object {
 public:
  Mixer();

  static Mixer& Current();

  float volume = 1;
  bool isPaused = false;
  std::unique_ptr<AudioDevice> device;

  uint64_t NewVoiceId() { return ++lastVoiceId; }

 private:
  void Tick();
  void Advance(AudioSource& source, float seconds);

  uint64_t lastVoiceId = 0;
};

}  // namespace sky

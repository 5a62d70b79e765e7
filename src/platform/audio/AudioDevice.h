#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/core/Math.h"

namespace sky {

class AudioClip;

/// Private to the audio layer: OpenAL, behind a list of the voices that sound in each frame.
class AudioDevice {
 public:
  struct Placement {
    Vec3 offset;  ///< from the listener, in its own axes
    float blend = 0;
    float minDistance = 1;
    float maxDistance = 1;
  };

  struct VoiceSettings {
    float gain;
    float pitch;
    bool loops;
    Placement placement;
  };

  /// Null when there is no device.
  static std::unique_ptr<AudioDevice> OpenDefault();
  static std::unique_ptr<AudioDevice> OpenRecorder(const std::filesystem::path& wavFile);

  virtual ~AudioDevice() = default;

  /// Keeps a voice sounding for this frame; one that was not sounding starts at `time`.
  /// Answers false while the clip's samples are not ready.
  virtual bool Sound(uint64_t voiceId, AudioClip& clip, double time, const VoiceSettings& settings) = 0;
  /// Silences every voice that `Sound` did not name since the last call.
  virtual void EndFrame(float masterGain, float seconds) = 0;
  virtual void SetResting(bool isResting) = 0;
};

}  // namespace sky

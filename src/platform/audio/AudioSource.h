#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace sky {

/// Plays a clip, and any number of one-shots over it. The fields may be changed at any time.
/// Sound runs on unscaled time and advances the same with or without a device. Disabling the source stops it.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;  ///< the playing speed: 2 is an octave up
  bool loop = false;
  bool playOnEnable = false;

  float spatialBlend = 0;   ///< 0 sounds the same everywhere, 1 comes from the object
  float minDistance = 1;    ///< metres within which it is at full volume
  float maxDistance = 500;  ///< metres beyond which it gets no quieter

  /// Starts `clip` afresh, or goes on from where it was paused. A source that is not enabled stays silent.
  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);
  // These three take the one-shots with them.
  void Stop();
  void Pause() { isPaused = true; }
  void UnPause() { isPaused = false; }

  /// Whether the clip or a one-shot is under way and the source is not paused.
  bool IsPlaying() const { return !isPaused && !voices.empty(); }
  /// Seconds into `clip`. Set on a stopped source, it is where the next `Play` starts.
  float PlayTime() const;
  void SetPlayTime(float seconds);

 private:
  friend class Mixer;

  struct Voice {
    uint64_t id;  ///< a new id makes the device start it anew
    std::shared_ptr<AudioClip> clip;
    bool isOneShot;
    float volumeScale;
    double time;
  };

  void OnEnable() override;
  void OnDisable() override;

  void StartVoice(std::shared_ptr<AudioClip> sound, bool isOneShot, float volumeScale, float time);
  const Voice* MainVoice() const;

  std::vector<Voice> voices;
  float startTime = 0;
  bool isPaused = false;
};

}  // namespace sky

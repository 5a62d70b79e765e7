/*
 * Keeps the list of voices that a source has under way: at most one for its clip, and any number
 * of one-shots. Nothing is heard from here; the mixer reads the list, moves each voice's time on
 * and drops the finished ones.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "platform/audio/Mixer.h"
#include "platform/core/Registry.h"

namespace sky {

void AudioSource::Play() {
  const Voice* current = MainVoice();
  // The pause is lifted in any case, but the old voice goes on only if `clip` is still the one it
  // was playing.
  if (std::exchange(isPaused, false) && current && current->clip == clip) return;
  StartVoice(clip, false, 1, std::exchange(startTime, 0));
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
  isPaused = false;
  StartVoice(std::move(shot), true, volumeScale, 0);
}

void AudioSource::Stop() {
  voices.clear();
  startTime = 0;
  isPaused = false;
}

float AudioSource::PlayTime() const {
  const Voice* current = MainVoice();
  return current ? static_cast<float>(current->time) : startTime;
}

void AudioSource::SetPlayTime(float seconds) {
  if (MainVoice()) {
    // Starting a new voice gives it a new id, without which the device would play on from the old
    // place.
    StartVoice(clip, false, 1, seconds);
  } else {
    startTime = seconds;
  }
}

void AudioSource::OnEnable() {
  Registry<AudioSource>::Add(this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  Registry<AudioSource>::Remove(this);
  Stop();
}

void AudioSource::StartVoice(std::shared_ptr<AudioClip> sound, bool isOneShot, float volumeScale, float time) {
  // Runs before the checks below, so playing an empty clip still ends the previous one.
  if (!isOneShot) std::erase_if(voices, [](const Voice& voice) { return !voice.isOneShot; });
  // Not `IsActiveAndEnabled`: a neighbour may play it from its own `Awake`, before this one's `OnEnable`.
  if (!sound || !IsEnabled() || !GetObject().IsActive()) return;
  voices.push_back({Mixer::Current().NewVoiceId(), std::move(sound), isOneShot, volumeScale, time});
}

const AudioSource::Voice* AudioSource::MainVoice() const {
  const auto found = std::ranges::find(voices, false, &Voice::isOneShot);
  return found == voices.end() ? nullptr : &*found;
}

}  // namespace sky

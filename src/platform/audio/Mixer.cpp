/*
 * Advances every source's voices once per frame and tells the device, if there is one, which of
 * them to sound. The voices' own times are the truth and the device follows them, so the game
 * behaves alike when silent. The listener's static settings and the choice of output also live
 * here, as they act on the same mixer.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/App.h"
#include "platform/core/Registry.h"

namespace sky {
namespace {

RunLocal<Mixer> mixer;

AudioDevice::Placement PlacementOf(const AudioSource& source) {
  const auto& listeners = Registry<AudioListener>::All();
  if (source.spatialBlend <= 0 || listeners.empty()) return {};
  const Transform& ear = listeners.back()->GetTransform();
  // Turned into the listener's own axes, as the device expects.
  const Vec3 offset = ear.InverseTransformDirection(source.GetTransform().Position() - ear.Position());
  return {offset, Clamp01(source.spatialBlend), source.minDistance, source.maxDistance};
}

}  // namespace

Mixer::Mixer() {
  App::Current().On(Phase::Audio).Subscribe(this, &Mixer::Tick);
  App::Current().onPauseChanged.Subscribe(this, [this](bool isAppPaused) {
    if (device) device->SetResting(isAppPaused);
  });
}

Mixer& Mixer::Current() { return *mixer; }

void Mixer::Tick() {
  const float seconds = Time::UnscaledDelta();
  for (AudioSource* source : Registry<AudioSource>::All()) {
    if (!source->voices.empty()) Advance(*source, seconds);
  }
  // Also called while paused. Voices that were not named this frame fall silent, which is how
  // pausing works: on resuming, the same id starts again at its kept time.
  if (device) device->EndFrame(volume, seconds);
}

void Mixer::Advance(AudioSource& source, float seconds) {
  // Done before advancing, so a voice stays listed until the frame after it ends. It also removes
  // a zero-length clip before `fmod` could divide by its length.
  std::erase_if(source.voices, [](const AudioSource::Voice& voice) { return voice.time >= voice.clip->Length(); });
  if (isPaused || source.isPaused) return;
  const float pitch = std::max(source.pitch, 0.0f);
  for (AudioSource::Voice& voice : source.voices) {
    const bool loops = source.loop && !voice.isOneShot;
    // A voice whose samples are still being made waits for them, so that it does not lose its beginning.
    if (device && !device->Sound(voice.id, *voice.clip, voice.time,
                                 {Clamp01(source.volume * voice.volumeScale), pitch, loops, PlacementOf(source)})) {
      continue;
    }
    voice.time += seconds * pitch;
    // A loop carries its overshoot along: in a 2 s clip, 2.04 becomes 0.04. It therefore never
    // reaches the length that would end it.
    if (loops) voice.time = std::fmod(voice.time, voice.clip->Length());
  }
}

float AudioListener::Volume() { return mixer->volume; }
void AudioListener::SetVolume(float volume) { mixer->volume = Clamp01(volume); }
bool AudioListener::IsPaused() { return mixer->isPaused; }
void AudioListener::SetPaused(bool paused) { mixer->isPaused = paused; }
void AudioListener::OnEnable() { Registry<AudioListener>::Add(this); }
void AudioListener::OnDisable() { Registry<AudioListener>::Remove(this); }

// The old device goes first, because OpenAL has one current context.
void AudioOutput::OpenDevice() {
  mixer->device.reset();
  mixer->device = AudioDevice::OpenDefault();
  if (!mixer->device) Log::Warning("No sound device: the game is silent");
}

void AudioOutput::RecordTo(const std::filesystem::path& wavFile) {
  mixer->device.reset();
  // If this throws, no device is left and the mixer carries on silently.
  mixer->device = AudioDevice::OpenRecorder(wavFile);
}

}  // namespace sky

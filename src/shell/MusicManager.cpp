/*
 * Plays one music clip at a time through a single audio source and moves between clips by fading
 * the volume. A request for a clip ends in one of four ways: start it, fade the old one out first,
 * fade it back up, or leave it playing. The fades are tweens bound to the source, and a new one
 * kills the old so that two never fight over the volume. The chosen volume is stored and announced
 * by an event, which separate music sources follow. The audio listener is moved and switched with
 * the game state.
 */
#include "shell/MusicManager.h"

#include "framework/GameStateManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Scenes.h"
#include "platform/tween/Tween.h"
#include "shell/VolumeSetting.h"

namespace sky {
namespace {

constexpr char VOLUME_KEY[] = "MusicManager";
constexpr float SWITCH_SECONDS = 0.55f;
constexpr float DEFAULT_CLIP_FADE_SECONDS = 1.5f;

/// Fades to a share of the music volume. That is read at each step, as the player may change it meanwhile.
Tween FadeTo(AudioSource& source, float share, float seconds) {
  const auto step = [&source, share, from = source.volume](float t) {
    source.volume = Lerp(from, MusicManager::Volume() * share, t);
  };
  return Tweens::Value(source, 0, 1, seconds, step);
}

Tween FadeUp(AudioSource& source, float seconds) {
  // The cubic ease starts softly: halfway through the time, a fade to 0.8 has reached 0.8 * 0.125
  // = 0.1.
  return FadeTo(source, 1, seconds).SetEase(Ease::InCubic).SetUnscaled();
}

Tween FadeDown(AudioSource& source, float seconds) {
  // The old tween has to go before FadeTo reads the volume to start from.
  Tweens::Kill(source);
  return FadeTo(source, 0, seconds).SetEase(Ease::OutCubic).SetUnscaled();
}

}  // namespace

void MusicManager::SetVolume(float value) {
  if (VolumeSetting::Change(*volume, value, VOLUME_KEY)) OnVolumeChanged->Raise(value);
}

bool MusicManager::IsPlaying() { return Source() && Source()->IsPlaying(); }

void MusicManager::Play(const std::string& fileName, float fadeTime, bool loop) {
  const auto clip = Assets<AudioClip>::Load(fileName);
  if (!clip) return;
  // Init tells clips apart by name, so the clip takes the name that it was asked for by.
  clip->name = fileName;
  Init(clip, fadeTime, loop);
}

void MusicManager::Init(std::shared_ptr<AudioClip> clip, float fadeTime, bool loop) {
  AudioSource* source = Source();
  if (!source || !clip) return;
  // The answer is needed further down, where a clip that is playing but was being faded has to be
  // brought back up.
  const bool wasFading = Tweens::Kill(*source);
  if (!*currrentClip) {
    currrentClip = source->clip = clip;
    Play(0, fadeTime, loop);
  } else if (clip->name != (*currrentClip)->name) {
    Stop(SWITCH_SECONDS, false, [=] {
      Assets<AudioClip>::UnloadUnused();
      // The current clip is cleared before Init is called again, so that the second call takes the
      // first branch and starts the new clip.
      std::exchange(*currrentClip, nullptr)->UnloadAudioData();
      Init(clip, fadeTime, loop);
    });
  } else if (wasFading && source->IsPlaying()) {
    FadeUp(*source, fadeTime);  // or it would stay as quiet as the killed fade left it
  } else {
    // This does nothing for a clip that plays undisturbed, and restarts one that has stopped or is
    // paused.
    FadeIn(fadeTime);
  }
}

void MusicManager::Play(float time, float fadeTime, bool loop) {
  AudioSource* source = Source();
  if (!source) return;
  // FadeIn returns early while the source plays, so it must be stopped first.
  source->Stop();
  source->SetPlayTime(time);
  source->loop = loop;
  FadeIn(fadeTime);
}

void MusicManager::FadeIn(float fadeTime, Action onDone) {
  AudioSource* source = Source();
  // In this case `onDone` is not called.
  if (!source || source->IsPlaying()) return;
  Tweens::Kill(*source);
  source->volume = 0;
  source->pitch = 1;
  source->Play();
  FadeUp(*source, fadeTime).OnComplete(std::move(onDone));
}

void MusicManager::FadeOut(float fadeTime, Action onDone) {
  if (AudioSource* source = Source()) FadeDown(*source, fadeTime).OnComplete(std::move(onDone));
}

void MusicManager::Stop(float fadeTime, bool pitch, Action onDone) {
  AudioSource* source = Source();
  if (!source) return;
  source->UnPause();
  const Tween fade = FadeDown(*source, fadeTime);
  // The pitch sinks with the volume: at volume 0.4 it is 0.4 as well.
  if (pitch) fade.OnUpdate([source] { source->pitch = source->volume; });
  fade.OnComplete([source, onDone] {
    source->Stop();
    // The pitch is put back before `onDone`, which may already start the next clip on the same
    // source.
    source->pitch = 1;
    CallIfSet(onDone);
  });
}

void MusicManager::Pause() {
  if (AudioSource* source = Source()) source->Pause();
}

void MusicManager::UnPause(float /*fadeTime*/) {
  if (AudioSource* source = Source()) source->UnPause();
}

void MusicManager::SetPitch(float pitch, float fadeTime) {
  AudioSource* source = Source();
  if (!source) return;
  Tweens::Kill(*source);
  const auto step = [source](float value) { source->pitch = value; };
  Tweens::Value(*source, source->pitch, pitch, fadeTime, step).SetEase(Ease::InOutCirc).SetUnscaled();
}

void MusicManager::ScaleVolume(float value, float duration) {
  AudioSource* source = Source();
  if (!source) return;
  Tweens::Kill(*source);
  // The value is a share of the chosen volume: 0.5 at a volume of 0.8 fades to 0.4.
  FadeTo(*source, value, duration);
}

void MusicManager::Awake() {
  instance = this;
  Scenes::KeepAcrossLoads(GetObject());
  if (!audioSource) audioSource = Get<AudioSource>();
}

void MusicManager::Start() {
  // The stored volume is set first, so that the controls below are bound to it and not to the
  // initial one.
  SetVolume(SettingsStore::GetFloat(VOLUME_KEY, maxVolume));
  const auto onChanged = [this](float value) { OnVolumeChosen(value); };
  if (!VolumeSetting::Bind(*this, volumeSlider.Get(), musicToogle.Get(), Volume(), maxVolume, onChanged)) {
    Log::Warning("[MusicManager] volumeSlider or musicToggle NOT FOUND!");
  }
  if (defaultClip) Init(defaultClip, DEFAULT_CLIP_FADE_SECONDS, true);
}

AudioSource* MusicManager::Source() { return instance ? instance->audioSource.Get() : nullptr; }

void MusicManager::OnVolumeChosen(float value) {
  SetVolume(value);
  if (!audioSource) return;
  audioSource->volume = value;
  // Silence pauses the music, and raising the volume from 0 sets it going again.
  if (value == 0) {
    audioSource->Pause();
  } else if (!audioSource->IsPlaying()) {
    audioSource->Play();
  }
}

void BGMusicController::OnEnable() {
  audio = Require<AudioSource>();
  audio->volume = MusicManager::Volume();
  MusicManager::OnVolumeChanged->Subscribe(this, [this](float volume) { audio->volume = volume; });
}

void BGMusicController::OnDisable() { MusicManager::OnVolumeChanged->Unsubscribe(this); }

void AudioListenerTarget::Awake() {
  Scenes::KeepAcrossLoads(GetObject());
  // Subscribed on waking and not dropped when the object is switched off, since the handler itself
  // switches it off and must still hear of the return to Main.
  GameStateManager::OnGameStateChanged->Subscribe(this, &AudioListenerTarget::OnGameStateChanged);
}

void AudioListenerTarget::OnGameStateChanged(GameState current, GameState, const std::any&) {
  if (current == GameState::Main) {
    // The parent changes before the position is set, so that the listener ends at the origin
    // whatever its new parent's place.
    if (MusicManager::instance) GetObject().SetParent(&MusicManager::Transform().GetObject());
    GetTransform().SetPosition({0, 0, 0});
  }
  GetObject().SetActive(current == GameState::Main);
}

}  // namespace sky

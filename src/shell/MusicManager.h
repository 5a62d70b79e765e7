#pragma once

#include <any>
#include <memory>
#include <string>

#include "framework/GameState.h"
#include "platform/core/Component.h"

namespace sky {

class AudioClip;
class AudioSource;
class Slider;
class Toggle;

/// Plays one track at a time, with fades, at a volume that is kept between launches. The newest one is the instance;
/// without one every operation does nothing. Times are seconds, and all fades but `ScaleVolume` are unscaled.
class MusicManager : public Component {
 public:
  using VolumeChangedDelegate = Event<float>;

  static inline RunRef<MusicManager> instance;
  static inline RunLocal<VolumeChangedDelegate> OnVolumeChanged;
  static inline RunLocal<std::shared_ptr<AudioClip>> currrentClip;

  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioClip> defaultClip;
  // Bound at `Start`, so content may fill them at any point of the scene's build.
  Ref<Slider> volumeSlider;
  Ref<Toggle> musicToogle;
  float maxVolume = 0.75f;

  static float Volume() { return *volume; }
  static void SetVolume(float value);
  static bool IsPlaying();
  /// The instance's transform.
  static sky::Transform& Transform() { return instance->GetTransform(); }

  /// Switches to the clip asset of that name, if there is one.
  static void Play(const std::string& fileName, float fadeTime, bool loop = true);
  /// Fades the current track out and this one in. A track that is already playing simply goes on.
  static void Init(std::shared_ptr<AudioClip> clip, float fadeTime, bool loop = true);
  /// Starts the current track again from `time`.
  static void Play(float time, float fadeTime, bool loop = true);
  /// Does nothing, and never calls `onDone`, while the track is playing.
  static void FadeIn(float fadeTime, Action onDone = {});
  /// The track plays on, silently.
  static void FadeOut(float fadeTime, Action onDone = {});
  /// With `pitch` the track runs down as it fades.
  static void Stop(float fadeTime, bool pitch = false, Action onDone = {});
  static void Pause();
  static void UnPause(float fadeTime = 0);
  static void SetPitch(float pitch, float fadeTime);
  /// Fades to `value` times the music volume.
  static void ScaleVolume(float value, float duration);

 private:
  void Awake() override;
  void Start() override;

  static AudioSource* Source();
  void OnVolumeChosen(float value);

  static inline RunLocal<float> volume{0.75f};
};

/// Keeps the ambient source on its object at the music volume.
class BGMusicController : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<AudioSource> audio;
};

/// Carries the menu's audio listener, which is active only in the state `Main`.
class AudioListenerTarget : public Component {
 public:
  Vec3 positionInMainCamera{0, 3, 3};

 private:
  void Awake() override;

  void OnGameStateChanged(GameState current, GameState last, const std::any& data);
};

}  // namespace sky

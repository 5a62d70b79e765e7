#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class AudioClip;
class AudioSource;
class Slider;
class Toggle;

/// Plays named sound effects at a volume that is kept between launches. The newest one is the instance.
class SoundManager : public Component {
 public:
  /// A source on an object of its own.
  struct SoundObj {
    SoundObj(std::string name, Transform* parent);

    Ref<GameObject> soundObject;
    Ref<AudioSource> aSource;
  };

  static inline RunRef<SoundManager> instance;

  /// Also builds the pool; without it every effect gets a temporary source.
  bool loadAllSoundsAtStart = false;
  std::string soundPath = "Sounds";
  /// Plays `defaultClip` as a preview when the volume changes.
  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioClip> defaultClip;
  // Bound at `Start`, so content may fill them at any point of the scene's build.
  Ref<Slider> soundSlider;
  Ref<Toggle> soundToogle;
  float maxVolume = 1;
  int soundObjTempList = 10;  ///< the size of the pool
  Ref<Transform> parrentTransform;

  static float Volume() { return *volume; }
  static void SetVolume(float value);
  static std::string TAG();

  /// `fileName` is the clip's name within `soundPath`.
  static void Play(const std::string& fileName);
  /// On a pooled source, or on a temporary one when all are busy.
  static void PlayTemp(const std::shared_ptr<AudioClip>& clip, bool setPos = false, Vec3 pos = {});
  /// On a temporary source.
  static void PlayClip(const std::shared_ptr<AudioClip>& clip, bool setPos = false, Vec3 pos = {},
                       float _maxDistance = 100, float _minDistance = 1, float spatialBlend = 0);
  /// An empty path means `soundPath`.
  static void LoadAllSounds(std::string path = {});
  /// Sets the volume to 0, in the settings too, until `UnPause`.
  static void Pause();
  static void UnPause();

  // For wiring to buttons and event lists.
  void SetPlay(const std::string& fileName) { Play(fileName); }
  void SetPlay(const std::shared_ptr<AudioClip>& audioClip) { PlayClip(audioClip); }
  void ToggleSound(bool isOn);
  void TestComboSound();

 private:
  void Awake() override;
  void Start() override;

  static inline RunLocal<float> volume{1.0f};
  static inline RunLocal<float> tempVolume{1.0f};
  static inline RunLocal<std::map<std::string, std::shared_ptr<AudioClip>>> allSounds;
  static inline RunLocal<std::vector<SoundObj>> soundObjList;
};

/// Plays a clip of its own at the effect volume, never over itself.
class SoundFX : public Component {
 public:
  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioClip> audioClip;

  void Play();

 private:
  void Awake() override;
};

}  // namespace sky

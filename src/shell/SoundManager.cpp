/*
 * Plays effects through a cache of clips and a pool of sources, both shared by all instances. A
 * name is resolved to a clip in Play, PlayTemp looks for an idle pooled source, and PlayClip makes
 * a temporary one when there is none. Each effect takes the volume of the moment it starts, which
 * SetVolume changes and Start restores from the settings.
 */
#include "shell/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Scenes.h"
#include "platform/vehicle/CarAudio.h"
#include "shell/VolumeSetting.h"

namespace sky {
namespace {

constexpr char VOLUME_KEY[] = "SoundManager";

}  // namespace

SoundManager::SoundObj::SoundObj(std::string name, Transform* parent)
    : soundObject(parent ? parent->GetObject().CreateChild(std::move(name)) : GameObject::Create(std::move(name))),
      aSource(soundObject->Add<AudioSource>()) {}

void SoundManager::SetVolume(float value) {
  // Car audio is set ahead of the early return, so it follows the volume even when no preview can
  // play.
  CarAudio::volume = value;
  if (!VolumeSetting::Change(*volume, value, VOLUME_KEY) || !instance || !instance->defaultClip) return;
  AudioSource& preview = *instance->audioSource;
  preview.volume = value;
  // A preview that is still sounding only changes its loudness, so dragging the slider does not
  // restart it.
  if (!preview.IsPlaying()) preview.Play();
}

std::string SoundManager::TAG() { return instance ? "[" + TypeName(typeid(*instance.Get())) + "] " : ""; }

void SoundManager::Play(const std::string& fileName) {
  if (fileName.empty() || !instance || Volume() <= 0) return;
  // A clip is loaded on first use and kept. A failed load is not recorded, so the next call tries
  // again.
  if (!allSounds->contains(fileName)) {
    if (auto clip = Assets<AudioClip>::Load(instance->soundPath + "/" + fileName)) (*allSounds)[fileName] = clip;
  }
  if (const auto cached = allSounds->find(fileName); cached != allSounds->end()) return PlayTemp(cached->second);
  Log::Warning(TAG() + " There is no sound file with the name [" + fileName +
               "] in any of the Resources folders.\n Check that the spelling of the fileName (without the extension) "
               "is correct or if the file exists in under a Resources folder");
}

void SoundManager::PlayTemp(const std::shared_ptr<AudioClip>& clip, bool setPos, Vec3 pos) {
  AudioSource* chosen = nullptr;
  for (const SoundObj& pooled : *soundObjList) {
    AudioSource* source = pooled.aSource.Get();
    if (!source || source->IsPlaying()) continue;
    // The first idle source is the fallback, and an idle one that last played this clip is
    // preferred to it.
    if (!chosen || (source->clip == clip && chosen->clip != clip)) chosen = source;
  }
  if (!chosen) return PlayClip(clip);
  if (setPos) chosen->GetTransform().SetPosition(pos);
  // PlayOneShot gets the clip directly; it is stored here so that the next search can match it.
  chosen->clip = clip;
  chosen->PlayOneShot(clip, Volume());
}

void SoundManager::PlayClip(const std::shared_ptr<AudioClip>& clip, bool setPos, Vec3 pos, float _maxDistance,
                            float _minDistance, float spatialBlend) {
  // Must come first, because the object's name is built from the clip's.
  if (!clip) return;
  const SoundObj temporary("TempAudio - " + clip->name, instance ? instance->parrentTransform.Get() : nullptr);
  AudioSource& source = *temporary.aSource;
  if (setPos) source.GetTransform().SetPosition(pos);
  source.maxDistance = _maxDistance;
  source.minDistance = _minDistance;
  source.PlayOneShot(clip, Volume());
  source.spatialBlend = spatialBlend;
  // Unscaled time lets the object go after the clip's length even while game time is stopped or
  // slowed.
  source.DelayUnscaled(clip->Length(), [&source] { Destroy(source.GetObject()); });
}

void SoundManager::LoadAllSounds(std::string path) {
  if (path.empty() && instance) path = instance->soundPath;
  const auto clips = Assets<AudioClip>::LoadAll(path);
  if (clips.empty()) Log::Error("[LoadAllSounds] " + path + " is not correct!?");
  // A clip already cached under the same name stays, and the newly loaded one is ignored.
  for (const auto& clip : clips) allSounds->try_emplace(clip->name, clip);
}

void SoundManager::Pause() {
  // Read before SetVolume overwrites it, as UnPause restores the volume from here.
  tempVolume = Volume();
  SetVolume(0);
  for (const SoundObj& pooled : *soundObjList) {
    if (pooled.aSource) pooled.aSource->Pause();
  }
}

void SoundManager::UnPause() {
  SetVolume(*tempVolume);
  for (const SoundObj& pooled : *soundObjList) {
    if (pooled.aSource) pooled.aSource->UnPause();
  }
}

void SoundManager::ToggleSound(bool isOn) {
  if (isOn) Play("sfx_click");
}

void SoundManager::TestComboSound() {
  // The names come from the cache itself, so Play adds nothing to the map while it is being
  // walked.
  for (const auto& [name, clip] : *allSounds) Play(name);
}

void SoundManager::Awake() {
  instance = this;
  Scenes::KeepAcrossLoads(GetObject());
}

void SoundManager::Start() {
  if (loadAllSoundsAtStart) {
    LoadAllSounds();
    for (int i = 0; i < soundObjTempList; ++i) soundObjList->emplace_back("SoundObj", parrentTransform.Get());
  }
  SetVolume(SettingsStore::GetFloat(VOLUME_KEY, maxVolume));
  // The controls are bound after the stored volume is applied, so they are given that value.
  if (!VolumeSetting::Bind(*this, soundSlider.Get(), soundToogle.Get(), Volume(), maxVolume, SetVolume)) {
    Log::Warning("[SoundManager] volumeSlider or soundToggle NOT FOUND!");
  }
  if (defaultClip) {
    audioSource->clip = defaultClip;
    audioSource->volume = Volume();
  }
}

void SoundFX::Play() {
  if (SoundManager::Volume() > 0 && !audioSource->IsPlaying())
    audioSource->PlayOneShot(audioClip, SoundManager::Volume());
}

void SoundFX::Awake() {
  if (!audioSource) audioSource = Get<AudioSource>();
  // Needs the source found above, whose own clip serves when none is set.
  if (!audioClip && audioSource) audioClip = audioSource->clip;
}

}  // namespace sky

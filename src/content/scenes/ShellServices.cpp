/*
 * Builds the services of the shell under a given scene root: listener, scene loader with its
 * loading screen, debug panel, music and sound. The music and sound managers are returned by
 * reference so that the caller can go on wiring them.
 */
#include "content/scenes/ShellServices.h"

#include "content/screens/DebugPanel.h"
#include "content/screens/LoadingScreen.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "shell/MusicManager.h"
#include "shell/SceneHelper.h"
#include "shell/SoundManager.h"

namespace sky {
namespace {

MusicManager& BuildMusic(GameObject& object) {
  object.Add<AudioSource>();
  auto& music = object.Add<MusicManager>();
  music.defaultClip = Assets<AudioClip>::Load("MainMenuMusic");
  return music;
}

SoundManager& BuildSound(GameObject& object) {
  auto& sound = object.Add<SoundManager>();
  sound.loadAllSoundsAtStart = true;
  sound.parrentTransform = object.GetTransform();
  sound.audioSource = object.Add<AudioSource>();
  sound.defaultClip = Assets<AudioClip>::Load("Sounds/sfx_click");
  // The event covers every button, so single buttons need no click sound of their own. Play takes
  // the bare name, whereas the asset load above takes the path with its folder.
  Button::onAnyClick->Subscribe(&sound, [] { SoundManager::Play("sfx_click"); });
  return sound;
}

}  // namespace

ShellServices BuildShellServices(GameObject& sceneRoot) {
  GameObject& listener = sceneRoot.CreateChild("AudioListener");
  listener.Add<AudioListener>();
  listener.Add<AudioListenerTarget>();

  GameObject& loader = sceneRoot.CreateChild("SceneHelper");
  loader.Add<SceneHelper>();
  BuildLoadingScreen(loader);

  BuildDebugPanel(sceneRoot);
  // A braced list is evaluated from left to right, so the music is built before the sound.
  return {BuildMusic(sceneRoot.CreateChild("MusicManager")), BuildSound(sceneRoot.CreateChild("SoundManager"))};
}

}  // namespace sky

/*
 * Runs level loads and unloads as routines on the lasting instance, so they go on when the scene
 * that asked is gone. A load adds the scene, waits for it, activates it and reports through the
 * callback, moving the loading bar on the way. Separately, the scene events keep isLoaded up to
 * date.
 */
#include "shell/SceneHelper.h"

#include "framework/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Scenes.h"
#include "shell/UILoading.h"

namespace sky {
namespace {

constexpr float SETTLE_SECONDS = 0.25f;
constexpr float ACTIVATION_LIMIT_SECONDS = 3;

bool TryActivate(Scene& scene) {
  // An exception becomes false here, so the routine goes on and the callback still gets its
  // answer.
  try {
    Scenes::SetActive(scene);
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error);
    return false;
  }
}

}  // namespace

void SceneHelper::LoadScene(std::string sceneName, Callback callback) {
  if (instance) instance->StartRoutine(DOLoadScene(std::move(sceneName), std::move(callback)));
}

void SceneHelper::Unload(int index) {
  if (instance) instance->StartRoutine(DOUnload(index));
}

void SceneHelper::Awake() {
  // A rejected duplicate leaves before subscribing; otherwise each load would be handled twice.
  if (!BecomeLastingInstance(instance, *this)) return;
  Scenes::OnLoaded().Subscribe(this, [this](Scene& scene) {
    Log::Info("OnSceneLoaded: " + scene.Name());
    StartRoutine(DOMarkLoaded());
  });
  Scenes::OnUnloaded().Subscribe(this, [](const std::string& name) {
    Log::Info("OnSceneUnloaded: " + name);
    isLoaded = false;
  });
}

Routine SceneHelper::DOLoadScene(std::string sceneName, Callback callback) {
  co_await Seconds(SETTLE_SECONDS);
  UILoading::SetProcess({}, 0.5f);
  UILoading::SetProcess({}, 0.75f);
  const auto load = Scenes::Load(sceneName, LoadMode::Additive);
  if (!load) co_return CallIfSet(callback, false);
  while (!load->isDone) co_await NextFrame();
  co_await Seconds(SETTLE_SECONDS);

  // With fewer than two scenes there is nothing to activate, and the callback still gets true.
  if (Scenes::Count() >= 2) {
    const Ref<Scene> level = Scenes::At(1);
    co_await EndOfFrame();
    // Scenes load whole, so one that is not there now has been replaced and can only run out the limit.
    if (!level) co_await Seconds(ACTIVATION_LIMIT_SECONDS);
    if (!level || !TryActivate(*level)) co_return CallIfSet(callback, false);
  }
  UILoading::SetProcess({}, 1);
  co_await Seconds(SETTLE_SECONDS);
  CallIfSet(callback, true);
}

Routine SceneHelper::DOUnload(int index) {
  if (index >= 0 && index < Scenes::Count()) {
    const auto unload = Scenes::Unload(Scenes::At(index));
    // An unload that cannot start leaves the active scene as it was, whereas an index out of range
    // skips the unloading but still activates the first scene.
    if (!unload) co_return;
    while (!unload->isDone) co_await NextFrame();
    co_await Seconds(SETTLE_SECONDS);
    Assets<AudioClip>::UnloadUnused();
    Assets<Template>::UnloadUnused();
  }
  if (Scenes::Count() > 0) Scenes::SetActive(Scenes::At(0));
  co_await Seconds(SETTLE_SECONDS);
}

Routine SceneHelper::DOMarkLoaded() {
  isLoaded = false;
  co_await NextFrame();
  isLoaded = true;
}

}  // namespace sky

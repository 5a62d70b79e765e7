#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

/// Calls the hooks of components and takes objects apart. For the core's own use.
class Lifecycle {
 public:
  static Lifecycle& Current();

  /// The hidden object that a scene's objects hang under.
  static std::unique_ptr<GameObject> CreateRoot(std::string name);
  /// Keeps a new object inert while `build` fills it, then wakes it.
  static void Build(GameObject& object, const Builder& build);
  /// Runs the last hooks of everything under `root` and empties the handles to it.
  static void TearDown(GameObject& root);
  static void NotifyPause(GameObject& root, bool isPaused);
  static void NotifyQuit(GameObject& root);

  void Enlist(Component& component);
  void Doom(GameObject& object);
  void Doom(Component& component);

  void RunStarts();
  void RunFixedUpdates() { RunHook(Component::FIXED_UPDATE, &Component::FixedUpdate); }
  void RunUpdates() { RunHook(Component::UPDATE, &Component::Update); }
  void RunLateUpdates() { RunHook(Component::LATE_UPDATE, &Component::LateUpdate); }
  void RemoveDoomed();

 private:
  void RunHook(Component::FrameHook hook, void (Component::*method)());
  static void Finish(Component& component);
  static void FinishAll(GameObject& object);

  std::array<std::vector<Ref<Component>>, Component::FRAME_HOOK_COUNT> hooks;
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<Ref<GameObject>> doomedObjects;
};

}  // namespace sky

#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace sky {

/// Adds a level scene to the play scene behind the loading screen. Its waits are on game time.
class SceneHelper : public Component {
 public:
  using Callback = std::function<void(bool)>;

  static inline RunRef<SceneHelper> instance;
  /// False from the moment a scene is loaded or unloaded until one frame after a load.
  static inline RunLocal<bool> isLoaded;

  /// Adds the scene, makes it the active one and tells `callback` whether that worked. The callback outlives the
  /// caller's scene. Without an instance nothing happens.
  static void LoadScene(std::string sceneName, Callback callback = {});
  /// Unloads the scene at that position of the loaded ones, and makes the first the active one.
  static void Unload(int index);

 private:
  void Awake() override;

  static Routine DOLoadScene(std::string sceneName, Callback callback);
  static Routine DOUnload(int index);
  static Routine DOMarkLoaded();
};

}  // namespace sky

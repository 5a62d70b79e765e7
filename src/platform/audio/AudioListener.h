#pragma once

#include "platform/core/Component.h"

namespace sky {

/// The ear: placed sounds are heard from the listener that was enabled last. With none they are heard unplaced.
class AudioListener : public Component {
 public:
  /// Of everything that is heard, 0 to 1.
  static float Volume();
  static void SetVolume(float volume);
  /// While it is paused every source stands still, yet counts as playing.
  static bool IsPaused();
  static void SetPaused(bool paused);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sky

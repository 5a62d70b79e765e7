#pragma once

#include "platform/core/Routine.h"

namespace sky {

class GameConfig;

/// Ties the game's tunable values to remote configuration. Both routines need the save to be loaded.
class FirebaseRemote {
 public:
  static GameConfig& gameConfig();

  /// Starts analytics, with the values that the game holds now as the remote defaults.
  static Routine Init();
  /// Fetches. A success is copied into the game and saved, which makes it the next launch's defaults.
  static Routine Get();
};

}  // namespace sky

#pragma once

#include "platform/core/Ref.h"

namespace sky {

/// Counts, from the moment it is made, what goes wrong for the driver of the player's car.
class Mishaps : public Object {
 public:
  /// For the running app; it counts until it is destroyed.
  Mishaps();

  /// New touches of the car's body on a rail or a wall: a scrape that only lets go for a moment counts once.
  int Walls() const { return walls; }
  /// Exits from the level, and runs of a jump level that ended on the ground before the lip.
  int Falls() const { return falls; }

 private:
  void Step();

  int walls = 0;
  int falls = 0;
  float secondsClear = 0;  // of walls
  bool wasOut = false;
};

}  // namespace sky

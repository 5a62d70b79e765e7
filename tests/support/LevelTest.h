#pragma once

#include "playtest/driver/LevelPlay.h"
#include "support/GameTest.h"

namespace sky {

class CarController;

/// The whole game, with a plain yard and a straight road in place of season 0's first level, so that tests of the rules
/// do not change with the level design. The road runs along +Z from the origin and has no rails.
class LevelTest : public GameTest {
 protected:
  static constexpr float ROAD_WIDTH = 20;
  static constexpr float SECOND_SAVE_POINT = 150;
  static constexpr float FINISH_LINE = 300;

  /// Plays a launch, the fly-over and the chooser, and leaves the player on foot. `furnish` adds to the level.
  void ArriveOnFoot(const Builder& furnish = {});
  /// The same, and gets into the first car.
  void Arrive(const Builder& furnish = {});

  static CarController& Car();
  /// Holds the throttle until the car is that far down the road.
  void DriveTo(float z);
  /// Drives over the edge, and returns when the car has left the level.
  void FallOff();
  /// The analytics events of that name so far, as their parameters' JSON.
  std::vector<std::string> Events(std::string_view name) const;
};

}  // namespace sky

/*
 * Limits which physics layers meet the three trigger layers, going through all 32.
 */
#include "content/GameLayers.h"

#include "platform/physics/Physics.h"

namespace sky {

void SetUpGameLayers() {
  for (int other = 0; other < 32; ++other) {
    // Pairs within the three are set from both sides and must agree: 13 with 14 is true in both
    // lines.
    Physics::SetLayersCollide(Layer::DOOR, other, other == Layer::CHARACTER || other == Layer::WAYPOINT);
    Physics::SetLayersCollide(Layer::WAYPOINT, other, other == Layer::DOOR);
    Physics::SetLayersCollide(Layer::CARS_ONLY, other, other == Layer::CAR);
  }
}

}  // namespace sky

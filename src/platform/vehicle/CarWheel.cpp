/*
 * Swaps the model under a wheel's hub and fits it to the wheel's size.
 */
#include "platform/vehicle/CarWheel.h"

namespace sky {

void CarWheel::SetModel(const Template& source) {
  model = source;
  for (GameObject* old : std::vector(hub->Children())) Destroy(*old);
  Instantiate(source, hub.Get(), [this](GameObject& object) {
    object.GetTransform().SetLocalScale({width, radius, radius});
    // Half a turn points a left wheel's face outwards.
    object.GetTransform().SetLocalEulerAngles({0, IsLeft() ? 180 : 0, 0});
  });
}

}  // namespace sky

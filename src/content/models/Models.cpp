#include "content/models/Models.h"

#include <fmt/format.h>

#include "content/models/CarModels.h"
#include "content/models/CharacterModels.h"
#include "platform/core/Assets.h"

namespace sky {

void RegisterModels() {
  for (int id = 0; id < WHEEL_MODEL_COUNT; ++id) {
    const Template wheel{fmt::format("wheel_{}", id), [id](GameObject& object) { BuildWheelModel(object, id); }};
    Assets<Template>::Register("Wheel/" + wheel.name, wheel);
  }
}

}  // namespace sky

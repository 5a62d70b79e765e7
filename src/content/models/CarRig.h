#pragma once

#include "content/models/CarModels.h"

namespace sky {

/// Builds the car of that catalogue id on `root`, ready to drive: its model, `Rigidbody`, `CarController`,
/// `CarDamage`, sound and effects, and the standard wheels. `root` and the hull at "Car/Collider" are tagged "Player".
CarModel BuildCarRig(GameObject& root, int carId);

}  // namespace sky

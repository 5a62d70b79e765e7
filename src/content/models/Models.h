#pragma once

namespace sky {

/// Registers the templates "Wheel/wheel_N" and the sprites "Pictures/car_N", "Pictures/char_N" and "Pictures/wheel_N".
void RegisterModels();

}  // namespace sky

#pragma once

namespace sky {

/// The templates "Car/car_N" and "Character/char_N": the models with all the components that play needs.
/// A car's body is dynamic; a character stands still, and kinematic, until it is handed to the player.
void RegisterPlayables();

}  // namespace sky

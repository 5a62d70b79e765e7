#pragma once

#include <array>

#include "platform/core/Component.h"

namespace sky::FlyingCoins {

/// Makes `amount` icons at a position local to the screen's object. They leave for `target` one by one, `stagger`
/// seconds of unscaled time apart, and are destroyed when they arrive.
void Spawn(Component& screen, const Template& icon, Vec3 startPosition, const Ref<Transform>& target, int amount,
           float stagger);

/// The start, a random point between the two, and the end.
std::array<Vec3, 3> Path(Vec3 start, Vec3 end);

}  // namespace sky::FlyingCoins

/*
 * Spawns coin icons on a screen and tweens each along a bent path to a target, where it is
 * destroyed.
 */
#include "ui/FlyingCoins.h"

#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

namespace sky::FlyingCoins {
namespace {

constexpr float FLIGHT_SECONDS = 1;
constexpr float ARC_DEPTH = 100;

void Fly(GameObject& coin, const Transform& target) {
  const auto path = Path(coin.GetTransform().Position(), target.Position());
  // The path's first point is dropped because the coin already stands there.
  Tweens::Path(coin.GetTransform(), {path.begin() + 1, path.end()}, FLIGHT_SECONDS)
      .SetEase(Ease::Linear)
      .OnComplete([&coin] { Destroy(coin); });
}

}  // namespace

void Spawn(Component& screen, const Template& icon, Vec3 startPosition, const Ref<Transform>& target, int amount,
           float stagger) {
  for (int i = 0; i < amount; ++i) {
    GameObject& coin = Instantiate(icon, &screen.GetObject());
    coin.GetTransform().SetLocalPosition(startPosition);
    // With a stagger of 0.1 the fourth coin leaves at 0.3 s. Start and end are read at take-off,
    // so a target that has moved by then is still met.
    screen.DelayUnscaled(i * stagger, [&coin, target] { Fly(coin, *target); });
  }
}

std::array<Vec3, 3> Path(Vec3 start, Vec3 end) {
  const float x = Random::Game().Range(start.x, end.x);
  const float y = Random::Game().Range(start.y, end.y);
  return {start, Vec3(x, y, ARC_DEPTH), end};
}

}  // namespace sky::FlyingCoins

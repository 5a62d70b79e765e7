/*
 * Computes each easing curve from a closed formula. Progress is first held between 0 and 1, so
 * every curve begins and ends exactly there.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace sky {

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float OVERSHOOT = 1.70158f;  // passes the end by a tenth
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutSine:
      return (1 - std::cos(PI * t)) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (1 + std::sqrt(1 - 4 * left * left)) / 2;
    case Ease::OutBack:
      // At `t` 0.5 this is 1 - 0.25 * (1.351 - 1.702), about 1.09.
      return 1 - left * left * ((OVERSHOOT + 1) * left - OVERSHOOT);
  }
  return t;
}

}  // namespace sky

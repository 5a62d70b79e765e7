#pragma once

#include <cstdint>

namespace sky {

/// One bit for each layer.
using LayerMask = uint32_t;

/// Values of `GameObject::layer` that physics tells apart. A collider reads its layer when it is enabled.
namespace Layer {

inline constexpr int DEFAULT = 0;  ///< roads, walls and whatever else the camera must stay out of
inline constexpr int CAR = 8;
inline constexpr int CHARACTER = 9;
inline constexpr int TRAFFIC = 10;
inline constexpr int PROP = 11;    ///< things that a car knocks over, and does not drive on
inline constexpr int DEBRIS = 12;  ///< lies on the road, but is in the way of no car or character

inline constexpr LayerMask ALL = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask Mask(Layers... layers) {
  return ((LayerMask{1} << layers) | ...);
}

}  // namespace Layer
}  // namespace sky

/*
 * Holds the driving styles and which of them is selected; `Current` looks the choice up afresh at
 * each call.
 */
#include "platform/vehicle/CarHandling.h"

#include <array>

#include "platform/core/RunLocal.h"

namespace sky {
namespace {

// Factors left out keep their defaults of 1, 1 and 0, so the first preset leaves a car's handling
// as it is.
constexpr std::array<CarBehavior, 4> PRESETS{{
    {.name = "Arcade"},
    {.name = "Racing", .cornering = 1.2f, .steeringSpeed = 1.3f},
    {.name = "Drift", .steeringSpeed = 1.15f, .looseness = 0.8f},
    {.name = "Realistic", .cornering = 0.55f, .steeringSpeed = 0.8f, .looseness = 0.3f},
}};

RunLocal<size_t> selected;

}  // namespace

std::span<const CarBehavior> CarBehavior::Presets() { return PRESETS; }
const CarBehavior& CarBehavior::Current() { return PRESETS[*selected]; }

void CarBehavior::Select(int index) {
  if (index >= 0 && index < std::ssize(PRESETS)) selected = static_cast<size_t>(index);
}

}  // namespace sky

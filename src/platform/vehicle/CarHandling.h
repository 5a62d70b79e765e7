#pragma once

#include <span>
#include <string_view>

namespace sky {

/// What makes one car drive differently from another.
struct CarHandling {
  float mass = 1300;      ///< kg
  float maxSpeed = 220;   ///< km/h on the flat
  float maxTorque = 410;  ///< N·m
  float braking = 18;     ///< m/s² at full brake
  float cornering = 24;   ///< m/s² sideways at full lock
  float turnRadius = 6;   ///< metres at full lock and walking pace
  float driftAngle = 34;  ///< degrees that the tail swings out on the handbrake
  float springRate = 2;   ///< Hz of the body on its springs
  float enginePitch = 1;
};

/// A style of driving that applies to every car, as factors on its handling.
struct CarBehavior {
  std::string_view name;
  float cornering = 1;
  float steeringSpeed = 1;
  float looseness = 0;  ///< how far the tail slides with no handbrake, 0 to 1

  /// The first is the default.
  static std::span<const CarBehavior> Presets();
  static const CarBehavior& Current();
  /// An index that names no preset is ignored.
  static void Select(int index);
};

}  // namespace sky

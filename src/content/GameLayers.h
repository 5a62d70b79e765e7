#pragma once

namespace sky {

/// Layers for triggers that must meet one kind of thing and nothing else.
namespace Layer {

inline constexpr int DOOR = 13;       ///< around a car: characters and waypoints
inline constexpr int WAYPOINT = 14;   ///< doors
inline constexpr int CARS_ONLY = 15;  ///< the hulls of cars

}  // namespace Layer

void SetUpGameLayers();

}  // namespace sky

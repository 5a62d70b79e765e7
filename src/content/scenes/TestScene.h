#pragma once

namespace sky {

inline constexpr int TEST_SCENE_BUILD_INDEX = 4;

/// Registers "TestLevel": a walled ground with ramps, on which a tester drives the selected car.
void RegisterTestScene();

}  // namespace sky

#pragma once

namespace sky {

/// "RampGamePlay", "JumpGamePlay", "SpecialCityGamePlay" and "GamePlay": a mode's manager, cameras and display.
/// The world, with its sky and its spawners, comes with the level scene that is added to one of them.
void RegisterPlayScenes();

}  // namespace sky

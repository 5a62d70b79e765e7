#pragma once

namespace sky {

/// Registers "MainMenu", build index 3.
void RegisterMainMenuScene();

}  // namespace sky

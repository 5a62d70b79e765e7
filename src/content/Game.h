#pragma once

#include "platform/core/App.h"

namespace sky {

/// The game's identifier and version. Whoever launches it adds the data folder and the rest.
AppFacts GameFacts();

/// Makes every scene, model, sound and setting known to the running app. Nothing is built yet.
void RegisterContent();

/// Registers the content and asks for the first scene.
void LaunchGame();

}  // namespace sky

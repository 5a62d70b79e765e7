/*
 * Gives the app its identity, registers the game's content and asks for scene 0.
 */
#include "content/Game.h"

#include "content/jump/JumpLevels.h"
#include "content/models/Models.h"
#include "content/models/Playables.h"
#include "content/scenes/LaunchScenes.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/PlayScenes.h"
#include "content/scenes/ServicesScene.h"
#include "content/scenes/TestScene.h"
#include "content/screens/AdScreens.h"
#include "content/sounds/Sounds.h"
#include "content/town/TownLevels.h"
#include "content/track/TrackLevels.h"
#include "platform/core/Scenes.h"

namespace sky {

// Fields not named here keep their defaults for the launcher to fill.
AppFacts GameFacts() { return {.identifier = "com.brackwater.skyvault", .version = SKYVAULT_VERSION}; }

void RegisterContent() {
  RegisterSounds();
  RegisterModels();
  RegisterAds();
  RegisterLaunchScenes();
  RegisterServicesScene();
  RegisterMainMenuScene();
  RegisterPlayables();
  RegisterPlayScenes();
  RegisterTestScene();
  RegisterJumpLevels();
  RegisterTrackLevels();
  RegisterTownLevels();
}

// Registration has to come first, because the scene being loaded and what it uses are looked up
// among the registered content.
void LaunchGame() {
  RegisterContent();
  Scenes::Load(0);
}

}  // namespace sky

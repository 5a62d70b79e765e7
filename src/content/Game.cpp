#include "content/Game.h"

#include "platform/core/Scenes.h"

namespace sky {

AppFacts GameFacts() { return {.identifier = "com.brackwater.skyvault", .version = SKYVAULT_VERSION}; }

void RegisterContent() {}

void LaunchGame() {
  RegisterContent();
  Scenes::Load(0);
}

}  // namespace sky

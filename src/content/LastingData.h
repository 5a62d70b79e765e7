#pragma once

#include "platform/core/GameObject.h"

namespace sky {

class DataManager;
class GameDataManager;
class JsonEntry;

/// The owner of the binary save, with this build's number.
DataManager& AddDataManager(GameObject& object);

/// The catalogue, filled from assets/catalogue.json. It must wake before the `UserDataManager` does.
GameDataManager& AddCatalogue(GameObject& object);

/// Throws at the first mistake, naming its entry.
void ReadCatalogue(const JsonEntry& root, GameDataManager& catalogue);

}  // namespace sky

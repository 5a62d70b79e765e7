#pragma once

#include "platform/core/GameObject.h"

// docs/towns.md describes the layout files.
namespace sky {

class JsonEntry;

/// A season level: a route through streets with traffic, from a start yard on a pier.
void BuildStreetLevel(GameObject& root, const JsonEntry& file);
/// A walled town to roam.
void BuildSpecialCity(GameObject& root, const JsonEntry& file);

/// The scenes of the city season and of the special city, and the season's picture.
void RegisterTownLevels();

}  // namespace sky

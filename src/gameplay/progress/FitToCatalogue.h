#pragma once

#include "gameplay/progress/UserData.h"

namespace sky {

class GameDataManager;

/// Makes loaded progress playable: gives back what every new player owns, and resets each choice that names
/// something the catalogue lacks. Nothing earned is removed, since it may belong to another version of the game.
void FitToCatalogue(Base::Brackwater::UserData& progress, const GameDataManager& catalogue);

}  // namespace sky

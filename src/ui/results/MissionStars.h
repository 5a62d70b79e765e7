#pragma once

#include <span>

#include "platform/core/Ref.h"

namespace sky {

class GameObject;
class RampGameManager;
class Text;

/// The stars of the season level that is being played, as the pause and result screens show them.
namespace MissionStars {

/// Null in the menu, while the UI is set up, and in the other modes.
const RampGameManager* LevelInPlay();

void LightMain(const RampGameManager& game, std::span<const Ref<GameObject>> stars);
void LightSub(const RampGameManager& game, std::span<const Ref<GameObject>> stars);
/// Hides the stars and empties their lines.
void Clear(std::span<const Ref<GameObject>> stars, std::span<const Ref<Text>> lines);

}  // namespace MissionStars
}  // namespace sky

/*
 * Sets stars on or off from the progress of the level in play, which callers get from
 * `LevelInPlay` and must check for null before lighting anything.
 */
#include "ui/results/MissionStars.h"

#include "framework/GameStateManager.h"
#include "gameplay/modes/RampGameManager.h"
#include "platform/widgets/Text.h"

namespace sky::MissionStars {

const RampGameManager* LevelInPlay() {
  const GameState state = GameStateManager::CurrentState();
  return state == GameState::Main || state == GameState::None ? nullptr : RampGameManager::Current();
}

void LightMain(const RampGameManager& game, std::span<const Ref<GameObject>> stars) {
  // With two stars earned out of three, indexes 0 and 1 light up and 2 goes dark.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < game.StarMainMission());
}

void LightSub(const RampGameManager& game, std::span<const Ref<GameObject>> stars) {
  const std::vector<SubMissionGameData>& missions = game.CurrentLevelData().subMission;
  // A star without a mission goes dark. The size test has to come first, as it guards the access
  // to `missions`.
  for (size_t i = 0; i < stars.size(); ++i)
    stars[i]->SetActive(i < missions.size() && game.IsSubMissionDone(missions[i]));
}

void Clear(std::span<const Ref<GameObject>> stars, std::span<const Ref<Text>> lines) {
  for (const Ref<GameObject>& star : stars) {
    // Unlike the lighting functions, this one skips empty references.
    if (star) star->SetActive(false);
  }
  for (const Ref<Text>& line : lines) {
    if (line) line->SetText("");
  }
}

}  // namespace sky::MissionStars

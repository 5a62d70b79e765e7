/*
 * Puts the game through two awkward situations and checks that play goes on. One is a save whose
 * ids the catalogue lacks, the other a character that leaves the road on foot. Both use the
 * LevelTest helpers to tap buttons and hold keys as a player would, then look at the outcome:
 * coins, game state, position and the buttons on offer.
 */
#include <fstream>

#include "framework/GameStateManager.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CharactersManager.h"
#include "playtest/driver/LevelPlay.h"
#include "support/LevelTest.h"

namespace sky {
namespace {

using Robustness = LevelTest;

TEST_F(Robustness, PlaysOnWithProgressThatTheCatalogueLacks) {
  // The save is planted between Quit and Launch, so the relaunched game starts from it. The coin
  // count of 123 checked below shows that it was read and not replaced by defaults.
  Quit();
  std::ofstream(facts.dataFolder / "save.json") << R"({"user_data": {
    "coin": 123, "currentCar": 77, "currentCharacter": 78, "currentRampSeason": 79, "currentLevel": 80,
    "cars": [{"id": 77, "isUnlocked": true},
             {"id": 0, "isUnlocked": true, "wheelID": 81, "wheels": [{"id": 81, "isUnlocked": true}]}],
    "characters": [{"id": 78, "isUnlocked": true}],
    "modes": [{"id": 82, "isUnlocked": true}],
    "rampSeason": [{"id": 0, "isUnlocked": true, "currentLevel": 83, "highestLevel": 83, "levels": [{"levelID": 83}]},
                   {"id": 79, "isUnlocked": true, "currentLevel": 84}],
    "jumpMode": {"currentLevel": 85, "highestLevel": 85}}})";
  Launch();
  ReachMenu();
  EXPECT_EQ(UserDataManager::Instance()->GetUserCoin(), 123);

  for (const char* name :
       {"btnGarage", "btnCharacter", "UIGara/btnBack", "btnPlay", "modeSkyvault", "level1", "UILevelDetail/playBtn"}) {
    Tap(name);
  }
  ChooseCharacter(*this);
  GetIntoCar(*this);
  Drive();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);
}

TEST_F(Robustness, ACharacterThatWalksOffTheRoadComesBackToItsCar) {
  Arrive([](GameObject& level) {
    level.GetInChildren<SavePointController>(true)->GetTransform().SetPosition(FORWARD * 60.0f);
  });
  DriveTo(5);
  PressKey(Key::E);
  RunFor(2);
  const Transform& character = CharactersManager::instance->selectedCharacter->GetTransform();
  SetKey(Key::Left, true);
  RunFor(1);
  SetKey(Key::Left, false);
  // The camera has swung round behind the character.
  SetKey(Key::Up, true);
  // Waiting until the character is below -5 proves that it really fell, so the later check for a
  // height near 0 can pass only if it was brought back.
  ASSERT_TRUE(RunUntil([&] { return character.Position().y < -5; }));
  SetKey(Key::Up, false);
  RunFor(4);
  EXPECT_NEAR(character.Position().y, 0, 0.1f);
  EXPECT_TRUE(CanTap("getInVehicle"));
}

}  // namespace
}  // namespace sky

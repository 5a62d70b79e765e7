/*
 * Plays timed sessions of the special city and checks what happens when they end: the waiting
 * screen, ads, the reward popup with its yes and no, the pay, and the start of a new session. A
 * small hand-built scene stands in for the town, so distances and falls are known. Further tests
 * cover chests, falls, a wrecked car and restarting. Most of them use Enter first, then SetAdDue
 * to choose whether the session's end brings an ad, and ExpectNewSession to confirm that play has
 * begun again.
 */
#include "ads/AdsManager.h"
#include "content/levels/LevelItems.h"
#include "content/levels/LevelParts.h"
#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/modes/SPCityGameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarComponents.h"
#include "gameplay/vehicles/CarConditionController.h"
#include "gameplay/vehicles/CarsManager.h"
#include "gameplay/vehicles/CharactersManager.h"
#include "platform/core/Scenes.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarDamage.h"
#include "shell/DataManager.h"
#include "support/AdSupport.h"
#include "support/LevelTest.h"
#include "ui/popups/UIRewardsBase.h"

namespace sky {
namespace {

using testing::Contains;
using enum SubMissionGameData::ESubMissionType;

/// A deck with a step down to a wide square, in place of the town. The square ends in a fall.
class SpecialCitySession : public LevelTest {
 protected:
  // Both values are half lengths, as the boxes are centred on the origin. The deck runs from -60
  // to 60 with its top at height 0, and the square from -400 to 400 with its top at -3. Driving
  // off the deck is thus a drop of three metres.
  static constexpr float DECK_END = 60, SQUARE_END = 400;

  void Enter(const Builder& furnish = {}) {
    // The builder takes its own copy of furnish, because the scene is built after this call and
    // again on a restart, when Enter has long returned.
    Scenes::Register(Constant::SPCITY_LEVEL, [furnish](GameObject& root) {
      GameObject& world = root.CreateChild("Level");
      world.Add<LevelManager>();
      world.CreateChild("deck", {0, -1, 0}).Add<BoxCollider>(Vec3(30, 2, 2 * DECK_END));
      world.CreateChild("square", {0, -4, 0}).Add<BoxCollider>(Vec3(2 * SQUARE_END, 2, 2 * SQUARE_END));
      AddOutOfLevel(world, {0, -30, 0}, {2000, 20, 2000});
      root.CreateChild("Cars").Add<CarsSpecialCityManager>().carSlots = {world.CreateChild("car").GetTransform()};
      root.CreateChild("Characters").Add<CharacterSpecialCityManager>().characterSlots = {
          world.CreateChild("character", {-4, 0, 0}).GetTransform()};
      CallIfSet(furnish, world);
    });
    ReachMenu();
    EnterLevel(*this, LevelId::SpecialCity());
    Until(GameState::Play, 1);
  }

  static SPCityGameManager& Game() { return *Ref<SPCityGameManager>(SPCityGameManager::Current()); }
  static int Coins() { return UserDataManager::Instance()->GetUserCoin(); }
  // Must be read while the popup is on screen. The plain pay is 2000, so the offer is three times
  // that with UIX3Coins shown and twice that without it.
  static int OfferedCoins() { return IsShown("UIX3Coins") ? 6000 : 4000; }
  // A threshold of 1 is soon passed, while 10000 is far beyond the length of these tests.
  static void SetAdDue(bool isDue) { DataManager::GameConfig().timePlayToShowAd = isDue ? 1 : 10000; }

  void ExpectNewSession() {
    RunFor(0.5f);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
    // Accepts 59.0 to 59.8, which is a clock of 60 that has run for about the half second above.
    EXPECT_NEAR(Game().CounterTime(), 59.4f, 0.4f);
    EXPECT_FALSE(IsShown("btnYes"));
  }
};

TEST_F(SpecialCitySession, PaysForStuntsAndGoesOnWithAndWithoutAnAd) {
  Enter();
  // Getting in a second time must not double the pay.
  PressKey(Key::E);
  RunFor(1);
  PressKey(Key::E);
  DriveTo(DECK_END + 60);
  // Throttle, steering and Space together make the car slide, which gives the drift to be paid
  // for. The eight seconds afterwards let it come to rest, so that progress and pay no longer
  // change while they are compared.
  for (const Key key : {Key::Up, Key::Left, Key::Space}) SetKey(key, true);
  RunFor(1);
  for (const Key key : {Key::Up, Key::Left, Key::Space}) SetKey(key, false);
  RunFor(8);
  const float airTime = Game().eventController->GetCurrentProgress(AirTime);
  const float drift = Game().eventController->GetCurrentProgress(Drift);
  EXPECT_NEAR(airTime, 0.75f, 0.25f);  // a fall of three metres
  EXPECT_GT(drift, 5);
  // Each part is cut to whole coins by itself. An air time of 0.75 and a drift of 5.55 give 150 +
  // 55 = 205.
  const int forStunts = static_cast<int>(200 * airTime) + static_cast<int>(10 * drift);
  EXPECT_EQ(Coins(), forStunts);

  SetAdDue(true);
  Until(GameState::WaitComplete);
  RunFor(0.5f);
  EXPECT_THAT(Texts(), Contains("Ads shows in 3s..."));
  Until(GameState::Complete, 3);
  EXPECT_TRUE(AdsManager::IsAdShowing());
  WatchAd(*this);
  EXPECT_FALSE(IsShown("UIWaitSPCity"));
  const int offered = OfferedCoins();
  Tap("btnYes");
  // This is the second ad: the first belonged to the end of the session, this one pays for the
  // larger reward.
  WatchAd(*this);
  EXPECT_EQ(Coins(), forStunts + offered);
  ExpectNewSession();
  SetKey(Key::Up, true);
  EXPECT_TRUE(RunUntil([] { return Car().Speed() > 30; }, 4));
  SetKey(Key::Up, false);
  SetKey(Key::Space, true);

  SetAdDue(false);
  Until(GameState::Complete, 61);
  EXPECT_FALSE(IsShown("UIWaitSPCity") || AdsManager::IsAdShowing());
  const int before = Coins();
  RunFor(2.5f);
  EXPECT_FALSE(CanTap("btnNo"));
  Tap("btnNo");
  // Escape straight after the tap is a second attempt to close the popup. Exactly 2000 more coins
  // shows that only one of the two paid.
  PressKey(Key::Escape);
  ExpectNewSession();
  EXPECT_EQ(Coins(), before + 2000);
}

TEST_F(SpecialCitySession, EndsWithThePlayerOnFootAndSaysNoByItself) {
  Enter();
  // With no waiting time the session goes on to Complete without the pause that the test above
  // sees.
  Constant::SPCTIY_TIME_WAIT_COMPLETE = 0.0f;
  SetAdDue(true);
  PressKey(Key::E);
  ASSERT_EQ(PlayerVehicle::Active(), nullptr);
  Until(GameState::Complete, 61);
  WatchAd(*this);
  RunFor(13);
  // After 13 seconds nothing has been paid yet. Within the next 2.5 the popup answers for the
  // player and pays the plain 2000, as btnNo would.
  EXPECT_EQ(Coins(), 0);
  Until(GameState::Play, 2.5f);
  ExpectNewSession();
  EXPECT_EQ(Coins(), 2000);
  PressKey(Key::E);
  DriveTo(20);
}

TEST_F(SpecialCitySession, AChestHoldsTheClockAndPaysOnceAtTheLastMoment) {
  Enter([](GameObject& world) { AddCoinChest(world, {FORWARD * 6.0f}); });
  SetKey(Key::Up, true);
  Until("btnYes", 5);
  SetKey(Key::Up, false);
  // Read with the popup open. The same value is expected many seconds later, which shows that the
  // session clock stands still meanwhile.
  const float heldAt = Game().CounterTime();
  const int offered = OfferedCoins();
  Tap("btnYes");
  SkipAd(*this);
  // A skipped ad pays nothing and leaves the popup open, so the offer can still be taken just
  // before its time runs out.
  EXPECT_EQ(Coins(), 0);

  ASSERT_TRUE(RunUntil([] { return FindShown("btnYes")->GetInParents<UIRewardsBase>()->timeRemain < 0.25f; }, 15));
  EXPECT_EQ(Game().CounterTime(), heldAt);
  const int before = Coins();
  Tap("btnYes");
  PressKey(Key::Escape);
  WatchAd(*this);
  ExpectNewSession();
  RunFor(2);
  EXPECT_EQ(Coins(), before + offered);
}

TEST_F(SpecialCitySession, ACarThatFallsAsTheSessionEndsIsNotDrivenBehindTheScreens) {
  Enter();
  SetAdDue(true);
  DriveTo(SQUARE_END);
  ASSERT_TRUE(RunUntil([] { return Game().isReSpawn; }));
  // Ends the session while the respawn is still going on, so that the two overlap. The respawn
  // must finish, but must not hand control back to the player before the next session starts.
  Game().End();
  Until(GameState::WaitComplete, 1.1f);
  ASSERT_TRUE(RunUntil([] { return !Game().isReSpawn; }, 2.1f));
  EXPECT_LT(glm::length(Car().GetTransform().Position()), 2) << "the next session starts at the spawn point";
  EXPECT_FALSE(Car().CanControl());

  Until(GameState::Complete, 3);
  WatchAd(*this);
  EXPECT_FALSE(Car().CanControl());
  Tap("btnYes");
  WatchAd(*this);
  ExpectNewSession();
  EXPECT_TRUE(Car().CanControl());
}

TEST_F(SpecialCitySession, ACarSavedAsAWreckIsEnteredAsOneWithNoOffer) {
  Enter();
  // The damage is done to the live car, and the restart then replaces that car with a new one.
  // What is found after loading can therefore come only from the stored condition.
  Car().Require<CarConditionController>().isImpacted = true;
  for (const int wheel : {0, 1}) Car().Damage().DetachWheel(wheel, true);
  Tap("btnPause");
  Tap("uiPauseSPCity/btnRestart");
  Until("UILoading", 1);
  ASSERT_TRUE(RunUntil([] { return !IsShown("UILoading"); }));

  RunFor(4);
  EXPECT_EQ(Car().Require<CarComponents>().CurrentRepairState(), RepairState::Alert);
  EXPECT_FALSE(Car().CanControl());
  EXPECT_TRUE(IsShown("repairWarningController/container"));
  EXPECT_FALSE(IsShown("btnCash")) << "the popup is for damage taken now";
  EXPECT_TRUE(CanTap("getOutVehicle"));
}

TEST_F(SpecialCitySession, EveryFallGivesTheCarBackAndRestartReloads) {
  Enter();
  for (int fall = 0; fall < 2; ++fall) {
    DriveTo(SQUARE_END);
    ASSERT_TRUE(RunUntil([] { return Game().isReSpawn; }));
    ASSERT_TRUE(RunUntil([] { return !Game().isReSpawn; }, 2.1f));
    EXPECT_LT(glm::length(Car().GetTransform().Position()), 2);
  }

  // The reference does not keep the car alive, so it turns empty once the reload has destroyed the
  // old one. That distinguishes a real reload from a mere reset of position.
  const Ref<CarController> oldCar = Car();
  Tap("btnPause");
  Tap("uiPauseSPCity/btnRestart");
  Until("UILoading", 1);
  ASSERT_TRUE(RunUntil([] { return !IsShown("UILoading"); }));
  EXPECT_FALSE(oldCar);
  EXPECT_GT(Game().CounterTime(), 55);
  DriveTo(20);
}

}  // namespace
}  // namespace sky

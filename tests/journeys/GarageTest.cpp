/*
 * Plays through the garage by tapping its controls, then compares the model on the turntable, the
 * text on screen and the saved progress. OpenGarage() is the usual way in, and Launch() in the
 * middle of a test shows that a purchase outlives the session. Taps go by object name; a path such
 * as UICustomize/btnBack tells apart buttons that share one. Several tests leave a screen while an
 * ad is running, since the reward must still reach the item it was meant for.
 */
#include <algorithm>

#include "ads/AdmobNativeUI.h"
#include "framework/UIAnim.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/catalogue/ItemIdentifier.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarAddOns.h"
#include "gameplay/vehicles/CarConditionController.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarDamage.h"
#include "platform/widgets/Text.h"
#include "shell/DataManager.h"
#include "startup/AdsSplashController.h"
#include "support/AdSupport.h"
#include "support/LevelTest.h"
#include "ui/ScreenParts.h"
#include "ui/UIInstance.h"
#include "ui/garage/GaraBtnBase.h"
#include "ui/garage/GaraBuyItemController.h"
#include "ui/garage/GaraController.h"
#include "ui/garage/MainMenuInstance.h"
#include "ui/garage/UICustomizeController.h"

namespace sky {
namespace {

// From the shipped catalogue.
constexpr int COIN_CAR = 1, COIN_CAR_PRICE = 10000;
// Their prices are counted in watched ads, three and five, as the texts 0/3 and 0/5 below show.
constexpr int AD_CAR = 2, OTHER_AD_CAR = 5;
// This price is counted in completed levels, not in coins.
constexpr int WIN_CAR = 3, WIN_CAR_PRICE = 6;
constexpr int COIN_WHEEL = 1, COIN_WHEEL_PRICE = 8000;
constexpr int AD_WHEEL = 2;

UserDataManager& Progress() { return *UserDataManager::Instance(); }
MainMenuInstance& Showroom() { return *MainMenuInstance::instance; }
// Looks the model up at each call, because choosing another item or launching again puts a
// different one there.
GameObject& ShownCar() { return *Showroom().CurrentCarGO(); }
int IdOf(const GameObject& model) { return model.Require<ItemIdentifier>().id; }
std::string PaintOf(const GameObject& car) { return car.Require<CarColorController>().GetCarColor().ToHexRgb(); }
// Judges by the first wheel alone.
std::string WheelsOf(const GameObject& car) { return car.Require<CarController>().wheels[0]->Model().name; }
const BaseItemData& CarItem(int id) { return *GameDataManager::Instance()->GetItemData(ItemType::Car, id); }
const std::vector<WheelItemData>& Wheels() { return GameDataManager::Instance()->GetWheelData().itemDatas; }

class GarageTest : public LevelTest {
 protected:
  // The coins are added to what the record already holds, so 0 leaves a saved balance as it is.
  void OpenGarage(int coins = 0) {
    ReachMenu();
    RunFor(1);  // for the first rewarded ad to load
    Progress().UpdateUserCoin(coins);
    Tap("btnGarage");
  }

  void Choose(int id) { Tap("item_" + std::to_string(id)); }

  /// The second tap lands on whatever is there by then.
  void DoubleTap(std::string_view name) {
    // The point is worked out once, before the first tap, because the button may be gone by the
    // second.
    ASSERT_TRUE(RunUntil([&] { return CanTap(name); }));
    const Vec2 point = RectOf(*FindShown(name)).ScreenBounds().Center();
    TapAt(point);
    TapAt(point);
  }

  void Drag(Vec2 from, Vec2 by) {
    using enum PointerEvent::Kind;
    // Frames run after each event, so that press, move and release are seen one after the other.
    // The release repeats the last position and adds no travel.
    for (const PointerEvent& event : {PointerEvent{Down, 0, from}, {Move, 0, from + by}, {Up, 0, from + by}}) {
      Input::Post(event);
      RunFrames();
    }
  }

  void PickAnotherColor() {
    RunFor(0.5f);
    Tap("hueSlider");
    Tap("shadeArea");
  }

  bool Reads(const std::string& text) {
    // Gives the screen a second to settle. The comparison is with a whole text, not a part of one.
    RunFor(1);
    return std::ranges::count(Texts(), text) > 0;
  }
};

TEST_F(GarageTest, SellsACarOnceAndOnlyToThoseWhoCanPay) {
  OpenGarage(COIN_CAR_PRICE - 1);
  Choose(COIN_CAR);
  EXPECT_EQ(IdOf(ShownCar()), COIN_CAR);
  EXPECT_FALSE(IsShown("btnCustomize"));
  Tap("buyCoinBtn");
  EXPECT_FALSE(Progress().IsItemUnlocked(CarItem(COIN_CAR)));
  Tap("UIGara/btnBack");
  EXPECT_EQ(IdOf(ShownCar()), 0);

  Tap("btnGarage");
  // The balance becomes 9999 + 10008 = 20007, enough for two sales. One sale leaves 10007, so a
  // second tap that bought again would show as 7.
  Progress().UpdateUserCoin(COIN_CAR_PRICE + 8);
  Choose(COIN_CAR);
  DoubleTap("buyCoinBtn");
  EXPECT_TRUE(Reads("10007"));
  EXPECT_TRUE(IsShown("UIGara"));
  const auto& analytics = StandIn<LocalAnalytics>();
  EXPECT_EQ(analytics.Count("spend_virtual_currency"), 1);
  EXPECT_EQ(analytics.Last("spend_virtual_currency")["possition_currency"], AnalyticsValue("unlock_car"));

  Launch();
  OpenGarage();
  // Buying a car also makes it the current one, and the choice is saved with it.
  EXPECT_EQ(IdOf(ShownCar()), COIN_CAR);
  EXPECT_EQ(Progress().GetUserCoin(), 10007);
  EXPECT_TRUE(IsShown("UIGara/playBtn"));
}

TEST_F(GarageTest, CountsEachWatchedAdForTheCarThatWasInHandAtTheTap) {
  OpenGarage();
  Choose(AD_CAR);
  Tap("buyAdsBtn");
  // An ad that is broken off earns nothing.
  SkipAd(*this);
  EXPECT_TRUE(Reads("0/3"));
  // Two taps may start only one ad, so the count rises by one.
  DoubleTap("buyAdsBtn");
  WatchAd(*this);
  EXPECT_TRUE(Reads("1/3"));

  Tap("buyAdsBtn");
  // The choice changes while the ad runs. Its reward belongs to the car that was shown at the tap,
  // so car 5 stays at 0 and car 2 goes to 2.
  Choose(OTHER_AD_CAR);
  WatchAd(*this);
  EXPECT_TRUE(Reads("0/5"));
  Choose(AD_CAR);
  EXPECT_TRUE(Reads("2/3"));

  Tap("buyAdsBtn");
  // The third ad ends after the garage has been left. It still unlocks the car, makes it current
  // and puts it on the turntable.
  Tap("UIGara/btnBack");
  WatchAd(*this);
  EXPECT_EQ(Progress().GetCurrentCar(), AD_CAR);
  EXPECT_EQ(IdOf(ShownCar()), AD_CAR);
}

TEST_F(GarageTest, OffersACarWonOnTheTrackOnTheSecondVisitToTheMenu) {
  OpenGarage();
  Choose(WIN_CAR);
  EXPECT_TRUE(Reads("Unlock level 7"));
  Tap("unlockByLevelBtn");
  Until("UISelectMode", 1);
  EXPECT_EQ(IdOf(ShownCar()), 0);
  // 1 - 6 = -5 leaves one level to complete, which the drive after the restart does.
  Progress().UpdateUserItemCurrentUnlockAmount(CarItem(WIN_CAR), 1 - WIN_CAR_PRICE);

  Launch();
  Arrive();
  Drive();
  Until(GameState::WaitComplete, 1);
  LevelFlow::LoadMainMenu();
  Until(GameState::Main);

  Tap("btnGarage");
  Choose(WIN_CAR);
  Tap("SelectBtn");
  EXPECT_EQ(Progress().GetCurrentCar(), WIN_CAR);
  EXPECT_EQ(IdOf(ShownCar()), WIN_CAR);
  // Read only now, so that the test need not know what the completed level has paid. The reward
  // must then add 3000 once, in spite of the double tap.
  const int coins = Progress().GetUserCoin();
  DoubleTap("btnReward");
  WatchAd(*this);
  EXPECT_TRUE(Reads(std::to_string(coins + 3000)));
}

TEST_F(GarageTest, SelectsAndSellsCharactersOnTheirOwnTab) {
  OpenGarage(12000);
  Tap("btnCharacter");
  EXPECT_FALSE(IsShown("btnCustomize"));
  Choose(1);
  Tap("SelectBtn");
  EXPECT_EQ(Progress().GetCurrentCharacter(), 1);
  Choose(3);
  Tap("buyCoinBtn");
  // Looking at a character does not select it: after leaving, the one bought just before stands
  // there again.
  Choose(4);
  EXPECT_EQ(IdOf(*Showroom().CurrentCharGO()), 4);

  Tap("UIGara/btnBack");
  EXPECT_EQ(IdOf(*Showroom().CurrentCharGO()), 3);
  EXPECT_EQ(Progress().GetUserCoin(), 0);
  EXPECT_EQ(Progress().GetCurrentCar(), 0);
  // One car and one character. More would mean that a model looked at earlier was left behind.
  EXPECT_EQ(Showroom().container->GetObject().GetAllInChildren<ItemIdentifier>().size(), 2u);
}

TEST_F(GarageTest, KeepsBoughtPaintAndWheelsForTheNextLaunchAndTheTrack) {
  // The sum ends as 24000 - 500 for paint - 8000 for the wheel = 15500. Paint and wheel are each
  // bought with a double tap, so a second charge would show.
  OpenGarage(COIN_WHEEL_PRICE * 3);
  const std::string factoryPaint = PaintOf(ShownCar());
  Tap("btnCustomize");
  Tap("btnPaint");
  // Going in and out once without a change must not disturb the purchase that follows.
  Tap("UICustomize/btnBack");
  Tap("btnPaint");
  PickAnotherColor();
  const std::string paint = PaintOf(ShownCar());
  EXPECT_NE(paint, factoryPaint);
  Tap("btnApply");
  DoubleTap("btnYes");
  Tap("UICustomize/btnBack");

  Tap("btnWheel");
  Choose(AD_WHEEL);
  Tap("buyAdsBtn");
  // The panel is closed before the ad ends, and the wheel is fitted all the same.
  Tap("UICustomize/btnBack");
  WatchAd(*this);
  EXPECT_EQ(WheelsOf(ShownCar()), "wheel_2");
  Tap("btnWheel");
  Choose(COIN_WHEEL);
  DoubleTap("buyCoinBtn");
  Tap("UICustomize/btnBack");
  EXPECT_EQ(Progress().GetUserCoin(), COIN_WHEEL_PRICE * 2 - 500);

  // Runs three times: right after the purchases, in the menu of the next launch, and on the track.
  const auto expectLook = [&](const GameObject& car) {
    EXPECT_EQ(PaintOf(car), paint);
    EXPECT_EQ(WheelsOf(car), "wheel_1");
  };
  expectLook(ShownCar());
  Launch();
  ReachMenu();
  expectLook(ShownCar());
  Launch();
  Arrive();
  expectLook(Car().GetObject());
}

TEST_F(GarageTest, BackUndoesWhatWasNotPaidFor) {
  // One coin short of the 500 that paint costs, and far short of a wheel.
  OpenGarage(499);
  const std::string factoryPaint = PaintOf(ShownCar());
  Tap("btnCustomize");
  Tap("btnPaint");
  PickAnotherColor();
  Tap("btnApply");
  Tap("btnYes");
  EXPECT_TRUE(IsShown("txtNotEnoughtCoin"));
  PressKey(Key::Escape);
  Tap("UICustomize/btnBack");
  EXPECT_EQ(PaintOf(ShownCar()), factoryPaint);

  Tap("btnWheel");
  Choose(COIN_WHEEL);
  Tap("buyCoinBtn");
  // A failed purchase leaves the wheel on the car as a preview; only going back takes it off.
  EXPECT_EQ(WheelsOf(ShownCar()), "wheel_1");
  Tap("UICustomize/btnBack");
  EXPECT_EQ(WheelsOf(ShownCar()), "wheel_0");
  EXPECT_EQ(Progress().GetUserCoin(), 499);
}

TEST_F(GarageTest, LeavesAWayOnWhenBackIsPressedWhileAPanelIsStillFading) {
  OpenGarage();
  Tap("btnCustomize");
  for (const char* button : {"btnPaint", "btnWheel", "btnPaint"}) {
    Tap(button);
    // Follows the tap without a wait, so that the panel is caught while still fading in.
    PressKey(Key::Escape);
  }
  PressKey(Key::Escape);
  Tap("UIGara/playBtn");
  Until("UISelectMode", 1);
}

TEST_F(GarageTest, DraggingOrbitsThePaintViewAndSpinsTheTurntable) {
  const auto eye = [] { return Camera::Main()->GetTransform().Position(); };
  // Gives the signed turn in degrees. DeltaAngle takes the shorter way round, so the table must
  // turn less than 180 degrees in the time measured.
  const auto turnDuring = [this](float seconds) {
    const float before = Showroom().container->EulerAngles().y;
    RunFor(seconds);
    return DeltaAngle(before, Showroom().container->EulerAngles().y);
  };
  OpenGarage();
  Tap("btnCustomize");
  Tap("btnPaint");
  // The turntable stands still in the paint view. This second also lets the camera arrive before
  // its position is taken.
  EXPECT_EQ(turnDuring(1), 0);
  const Vec3 start = eye();
  Drag({300, 400}, {200, 0});
  EXPECT_GT(glm::distance(eye(), start), 5);

  Tap("UICustomize/btnBack");
  Tap("btnPaint");
  RunFor(1);
  // Opening the paint view again starts from the first position, not from where the drag left it.
  EXPECT_LT(glm::distance(eye(), start), 0.01f);

  for (const char* back : {"UICustomize/btnBack", "UICustomize/btnBack", "UIGara/btnBack"}) Tap(back);
  EXPECT_NEAR(turnDuring(1), 10, 0.2f);
  Drag({600, 400}, {400, 0});
  // A drag to the right turns the table the other way, fast at first. It then slows to its usual
  // 10 degrees a second but keeps the new direction.
  EXPECT_NEAR(turnDuring(0.3f), -30, 2);
  RunFor(2);
  EXPECT_NEAR(turnDuring(1), -10, 0.2f);
}

TEST_F(GarageTest, ShowsACarWithoutTheWheelThatItLost) {
  ReachMenu();
  auto& condition = ShownCar().Require<CarConditionController>();
  condition.car->Damage().DetachWheel(0, false);
  condition.isImpacted = true;
  condition.SaveWheel();

  Launch();
  OpenGarage();
  // Going to another car and back must neither refit the lost wheel nor move the car from its
  // place.
  Choose(COIN_CAR);
  Choose(0);
  RunFor(1);
  auto& car = ShownCar().Require<CarController>();
  EXPECT_FALSE(car.wheels[0]->IsAttached());
  EXPECT_TRUE(car.wheels[1]->IsAttached());
  EXPECT_EQ(car.GetTransform().LocalPosition(), Vec3());
}

TEST_F(GarageTest, TheCarListTurnsAwayWheels) {
  OpenGarage();
  UIInstance::instance->UIGara->Require<GaraController>().buyController->ChangeBuyType(ItemType::Wheel, Wheels());
  RunFor(0.1f);
  EXPECT_TRUE(IsShown("UIGara/playBtn"));
  // COIN_CAR and COIN_WHEEL are both 1, so the button's name cannot tell the two lists apart. The
  // model on the turntable can.
  Choose(COIN_CAR);
  EXPECT_EQ(IdOf(ShownCar()), COIN_CAR);
}

TEST_F(GarageTest, ARebuiltListKeepsNoItemOfTheListBefore) {
  OpenGarage();
  Tap("btnCustomize");
  Tap("btnWheel");
  Choose(AD_WHEEL);
  Tap("UICustomize/btnBack");
  Tap("UICustomize/btnBack");
  Choose(COIN_CAR);
  // A car that is not the player's has no wheels of its own, so the rebuilt list has nothing in hand to offer.
  GaraBuyItemController& wheelList = *Scenes::FindFirst<UICustomizeController>(true)->buyController;
  wheelList.ChangeBuyType(ItemType::Wheel, Wheels());
  for (const Ref<GaraBtnBase>& button :
       {wheelList.SelectBtn, wheelList.playBtn, wheelList.buyCoinBtn, wheelList.buyAdsBtn}) {
    // Asks for the button's own state. The panel has been left, so a button that is merely not
    // visible would prove nothing.
    EXPECT_FALSE(button->GetObject().IsActiveSelf()) << button->GetObject().name;
  }
}

TEST_F(GarageTest, LoadsItsNativeAdsOnceTheSplashHasGone) {
  const auto shownAds = [] {
    const auto& garage = UIInstance::instance->UIGara->Require<GaraController>();
    // Adds two booleans, so the result is the number of ads on show, from 0 to 2.
    return garage.nativeAdsFull->containter->IsActive() + garage.nativeMrec->containter->IsActive();
  };
  ReachMenu();
  DataManager::GameConfig().adUseNative = true;
  Tap("btnGarage");
  RunFor(2);
  EXPECT_EQ(shownAds(), 2);

  Launch();
  Until(GameState::Main);
  DataManager::GameConfig().adUseNative = true;
  RunFor(0.1f);
  ASSERT_TRUE(*AdsSplashController::IsShowing);
  // Opens the garage from code while the splash still covers the menu. The ads hold back until it
  // has gone, then load without the test opening the garage again.
  SwitchPanels(Scenes::FindObject("UIMainMenu")->Require<UIAnim>(), *UIInstance::instance->UIGara);
  EXPECT_EQ(shownAds(), 0);
  ReachMenu();
  RunFor(2);
  EXPECT_EQ(shownAds(), 2);
}

}  // namespace
}  // namespace sky

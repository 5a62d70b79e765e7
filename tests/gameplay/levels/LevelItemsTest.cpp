/*
 * Puts single props, cameras and toasts into a level and checks how they behave while a car drives
 * past and time runs. Arrive() takes a function that adds the props before the drive starts; what
 * a test wants to look at later is kept in variables outside that function. DriveTo() and RunFor()
 * then move the car and the clock, so their order is part of each test.
 */
#include "content/levels/LevelItems.h"

#include <set>

#include "content/levels/LevelParts.h"
#include "gameplay/catalogue/ItemIdentifier.h"
#include "gameplay/levels/CollectableItemController.h"
#include "gameplay/levels/LevelProps.h"
#include "gameplay/levels/TriggerActiveRigid.h"
#include "gameplay/vehicles/CarsManager.h"
#include "platform/core/Scenes.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/ChaseCamera.h"
#include "support/LevelTest.h"
#include "ui/hud/UIRampGamePlayManager.h"

namespace sky {
namespace {

using testing::Contains;
using testing::Not;

using LevelItems = LevelTest;

TEST_F(LevelItems, AReturningPropWaitsOutAPauseAndAMascotDoesNot) {
  Ref<GameObject> view;
  Ref<TungtungController> mascot;
  Arrive([&](GameObject& world) {
    view = AddReturningProp(world, Prop::Barrel, {FORWARD * 20.0f}).Find("view");
    mascot = AddMascot(world, 3, {{11, 0, 20}}).Require<TungtungController>();
  });
  DriveTo(25);
  EXPECT_FALSE(view->IsActive());
  EXPECT_FALSE(mascot->interactiveCollider->IsEnabled());

  PressKey(Key::Escape);
  // Longer than the 15 seconds that are enough after the pause, so a view still hidden here shows
  // that its wait stands still meanwhile. The mascot's collider does come back in this time.
  RunFor(20);
  EXPECT_FALSE(view->IsActive());
  EXPECT_TRUE(mascot->interactiveCollider->IsEnabled());
  PressKey(Key::Escape);
  RunFor(15);
  EXPECT_TRUE(view->IsActive());
  EXPECT_TRUE(view->Require<Collider>().IsEnabled());
}

TEST_F(LevelItems, AGroupOfPropsThatIsMissedGoesBackToSleep) {
  std::vector<Ref<TriggerActiveRigid>> props;
  const Vec3 row[] = {{-1.2f, 0, 0}, {0, 0, 0}, {1.2f, 0, 0}};
  Arrive([&props, &row](GameObject& world) {
    GameObject& group = AddBreakableGroup(world, Prop::Cone, {{5, 0, 40}}, row);
    for (TriggerActiveRigid* prop : group.GetAllInChildren<TriggerActiveRigid>()) props.push_back(prop);
  });
  ASSERT_EQ(props.size(), 3u);
  // The group stands 5 to the side, so the car passes it without a hit. The props are awake while
  // it is level with them and asleep again 20 further on.
  DriveTo(40);
  for (const Ref<TriggerActiveRigid>& prop : props) EXPECT_TRUE(prop->IsActived());
  DriveTo(60);
  for (const Ref<TriggerActiveRigid>& prop : props) EXPECT_FALSE(prop->IsActived());
}

TEST_F(LevelItems, TheEndOfALevelCameraShotBringsTheChaseBackEvenIfTheShotNeverBegan) {
  // The shot begins off the road, so the car meets only its end.
  Arrive([](GameObject& world) {
    AddLevelCamera(
        world, {.from = {{80, 0, 20}}, .to = {FORWARD * 60.0f}, .triggerSize = {ROAD_WIDTH, 10}, .eye = {0, 10, 60}});
  });
  DriveTo(20);
  // Sets by hand the mode that the shot's start would have set, because only the end trigger lies
  // on the road.
  ChaseCamera::active->SetMode(ChaseCamera::Mode::Cinematic);
  RunFor(4);
  DriveTo(62);
  // The chase camera follows in line with the car, so its sideways distance should be close to
  // zero.
  const float offSide = ChaseCamera::active->GetTransform().Position().x - Car().GetTransform().Position().x;
  EXPECT_NEAR(offSide, 0, 0.5f);
}

TEST_F(LevelItems, ToastsAddUpAndAFourthPushesTheOldestOut) {
  using enum SubMissionGameData::ESubMissionType;
  Arrive();
  UIRampGamePlayManager& display = *UIRampGamePlayManager::Current();
  // The two crashes share one toast, which counts them as x2 and ignores the value, while air time
  // and nitro print theirs.
  for (const auto type : {ObstacleCrash, AirTime, RaceTime, ObstacleCrash, NitroMeter}) display.ShowEvent(type, 1.45f);
  RunFor(1);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"x2", "1.45s", "x1.45m"}));

  display.ShowEvent(Drift, 7);
  RunFor(1.1f);
  EXPECT_THAT(Texts(), Not(Contains("x2")));
  // Adding to a toast also renews it. At 5 seconds the nitro toast from the start has gone, but
  // air time, renewed at 2.1 seconds, is still up with 1.45 + 1 = 2.45.
  display.ShowEvent(AirTime, 1);
  RunFor(2.9f);
  EXPECT_THAT(Texts(), testing::AllOf(Contains("2.45s"), Not(Contains("x1.45m"))));
}

TEST_F(LevelItems, EveryCarHasASlotOfItsOwnHoweverManyAreOwned) {
  ArriveOnFoot();
  for (int owned = 6; owned <= 8; ++owned) {
    for (int id = 0; id < owned; ++id) GiveCar(id);
    EnterLevel(*this, LevelId::Season(0, 0));
    // Places not taken by owned cars go to cars to try: 6 owned leave 2, and 8 owned leave none.
    EXPECT_EQ(std::ssize(CarsManager::instance->TryCars()), 8 - owned);

    std::set<long> places;
    for (auto* car : CarsManager::instance->GetObject().GetAllInChildren<ItemIdentifier>()) {
      // Rounding removes small float differences, and the set drops repeats, so two cars in one
      // place would give fewer than 8.
      places.insert(std::lround(car->GetTransform().Position().x));
    }
    EXPECT_EQ(places.size(), 8u) << owned;
  }
}

}  // namespace
}  // namespace sky

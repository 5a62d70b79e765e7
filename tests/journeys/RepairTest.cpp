/*
 * Crashes a car into a wall and follows its damage through repair, refusal, relaunch and restart.
 * The fixture arrives in a level with the wall already built, and the tests compare the vertex
 * positions of the car's parts before and after to tell mended from dented. Coins, saved files and
 * single wheels are set directly where a crash would be too slow or too imprecise.
 */
#include <nlohmann/json.hpp>

#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/modes/GameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarComponents.h"
#include "gameplay/vehicles/CarsManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/SaveStore.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarDamage.h"
#include "shell/DebugMode.h"
#include "support/AdSupport.h"
#include "support/LevelTest.h"

namespace sky {
namespace {

class Repair : public LevelTest {
 protected:
  static constexpr float WALL = 200;

  static void BuildWall(GameObject& world) {
    world.CreateChild("wall", FORWARD * WALL).Add<BoxCollider>(Vec3(40, 20, 2));
  }
  static RepairState State() { return Car().Require<CarComponents>().CurrentRepairState(); }

  // Strings the vertices of the parts together in part order, so two results can be compared as a
  // whole with ==; a single moved vertex makes them differ.
  static std::vector<Vec3> Shape() {
    std::vector<Vec3> all;
    for (int i = 0; i < Car().Damage().PartCount(); ++i) {
      const auto& positions = Car().Damage().Part(i).mesh->positions;
      all.insert(all.end(), positions.begin(), positions.end());
    }
    return all;
  }

  /// Rams the wall until two wheels are off.
  void Wreck() {
    // How many crashes it takes is not fixed, so this stops at the first one that brings the
    // alert, or gives up after 12. Each run starts again at z = 10 and holds the key until z =
    // 194, six metres before the wall.
    for (int crash = 0; crash < 12 && State() != RepairState::Alert; ++crash) {
      Car().Teleport({FORWARD * 10.0f});
      SetKey(Key::Up, true);
      (void)RunUntil([] { return Car().GetTransform().Position().z > WALL - 6; }, 30);
      SetKey(Key::Up, false);
      RunFor(0.5f);
    }
    ASSERT_EQ(State(), RepairState::Alert);
    ASSERT_FALSE(Car().CanControl());
  }

  // Builds the same wall again after the launch, so that only the saved condition can make a
  // difference to the car.
  void ComeBack() {
    Launch();
    Arrive(BuildWall);
  }

  Repair() { Arrive(BuildWall); }
};

TEST_F(Repair, CoinsMendTheCarAndThatIsSavedAtOnce) {
  const std::vector<Vec3> sound = Shape();
  Wreck();
  PressKey(Key::Escape);
  RunFor(4);
  EXPECT_FALSE(IsShown("btnCash")) << "the offer waits while the game is paused";
  Tap("btnResume");

  // One coin short of the price, so the first tap on the button must change nothing. The coin
  // added next makes the sum exact and the repair leaves 0.
  UserDataManager::Instance()->UpdateUserCoin(*Constant::COIN_REPAIR - 1);
  Tap("btnCash");
  EXPECT_EQ(State(), RepairState::Alert);
  UserDataManager::Instance()->UpdateUserCoin(1);
  Tap("btnCash");
  EXPECT_EQ(UserDataManager::Instance()->GetUserCoin(), 0);
  EXPECT_TRUE(Car().CanControl());

  // Relaunches right after the repair with no further step, so the mended state has to be stored
  // by then.
  ComeBack();
  EXPECT_EQ(State(), RepairState::None);
  EXPECT_EQ(Shape(), sound);
}

TEST_F(Repair, DamageOutlastsARelaunchAndTheRepairButtonIsTheWayOut) {
  const std::vector<Vec3> sound = Shape();
  Wreck();
  Tap("btnClose", 8);
  // Taken once the offer is closed; the shape loaded after the relaunch has to equal it vertex for
  // vertex.
  const std::vector<Vec3> dented = Shape();
  ASSERT_NE(dented, sound);
  Until(GameState::ReviceContinue, 5.1f);

  ComeBack();
  EXPECT_EQ(Shape(), dented);
  EXPECT_EQ(State(), RepairState::Alert);
  EXPECT_FALSE(Car().CanControl());
  Tap("btnRepair");
  Tap("btnAds");
  EXPECT_TRUE(RunUntil([] { return Car().CanControl() && Car().Damage().numWheelDetached == 0; }, 60));
}

TEST_F(Repair, TheRepairButtonIsThereOnlyForADamagedCar) {
  UserDataManager::Instance()->UpdateUserCoin(*Constant::COIN_REPAIR);
  EXPECT_FALSE(IsShown("btnRepair")) << "a whole car has nothing to repair";

  // One wheel off gives the milder state and two give the alert, so this car is damaged but not
  // yet wrecked.
  Car().Damage().DetachWheel(0, true);
  ASSERT_EQ(State(), RepairState::Waring);
  Tap("btnRepair");
  Tap("btnCash");
  EXPECT_EQ(UserDataManager::Instance()->GetUserCoin(), 0);
  EXPECT_TRUE(RunUntil([] { return !IsShown("btnRepair"); }, 1));
  EXPECT_EQ(State(), RepairState::None);
}

TEST_F(Repair, SavedDamageThatDoesNotFitIsIgnored) {
  const std::vector<Vec3> sound = Shape();
  // The name is read from the live part, so the file lands where that part's condition is looked
  // up.
  const std::string partFile = "CarCondition/0/" + Car().Damage().Part(0).Name();
  const uint8_t twoVertices[12 + 24] = {'M', 'e', 's', 'h', 2};
  SaveStore::SaveBytes("mesh_0", twoVertices, partFile);
  const auto oneWheel = R"([{"position": [0, 0, 0], "isActive": false}])";
  SaveStore::Save("wheel_0", ParseJson(oneWheel), "CarCondition/0/WheelCondition");

  ComeBack();
  EXPECT_EQ(Shape(), sound);
  EXPECT_EQ(State(), RepairState::None);
  // The log shows that the files were found and turned down, not merely passed over.
  EXPECT_GT(Logged(partFile + " is ignored"), 0);
  EXPECT_GT(Logged("WheelCondition are ignored"), 0);
}

TEST_F(Repair, AParkedWreckLeavesTheDrivenCarAlone) {
  CarDamage& parked = CarsManager::instance->TryCars()[0]->Require<CarDamage>();
  for (const int wheel : {0, 1}) parked.DetachWheel(wheel, true);
  // Two missing wheels would bring the offer up for the driven car; this leaves it time to appear
  // by mistake.
  RunFor(4);
  EXPECT_TRUE(Car().CanControl());
  EXPECT_FALSE(IsShown("btnCash"));
}

TEST_F(Repair, TheDebugPanelTakesTheNextWheelOffTheCar) {
  DebugMode::SetIsOn(true);
  Tap("showHideToggle");
  Tap("detachWheelButton");
  EXPECT_EQ(State(), RepairState::Waring);
  Tap("detachWheelButton");
  EXPECT_EQ(State(), RepairState::Alert);
  EXPECT_EQ(Car().Damage().numWheelDetached, 2);
  EXPECT_FALSE(Car().wheels[1]->IsAttached());
}

TEST_F(Repair, NoPendingStepFollowsThePlayerIntoTheNextRun) {
  Wreck();
  // Leaves two delayed steps open at once, the one after a refused repair and the one after a
  // fall. The ten seconds after the restart give both time to strike the new run, which must still
  // be ready, with its full number of respawns.
  GameManager::Instance->DeniedRepair();
  GameManager::Instance->CarOutLevel();
  PressKey(Key::Escape);
  Tap("btnRestart");
  RunFor(10);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Ready);
  EXPECT_EQ(GameManager::Instance->AmountRespawn(), Constant::AMOUNT_RESPAWN);
  EXPECT_FALSE(IsShown("btnCash"));
}

}  // namespace
}  // namespace sky

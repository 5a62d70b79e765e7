/*
 * Builds a drivable test level wholly in code: a checkered floor with walls and three ramps, a
 * canvas with the driving controls, a camera and the player's current car. RegisterTestScene hands
 * BuildTestScene to Scenes under a name and a build index, and the restart button loads that same
 * index.
 */
#include "content/scenes/TestScene.h"

#include "content/models/ModelKit.h"
#include "content/scenes/Skies.h"
#include "content/screens/PlayDisplay.h"
#include "content/screens/kit/Kit.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarConditionController.h"
#include "gameplay/vehicles/ItemModels.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/ChaseCamera.h"
#include "shell/SceneEntry.h"
#include "ui/tester/TesterTools.h"

namespace sky {
namespace {

// Metres.
constexpr float SIDE = 400;
// Must divide SIDE without a remainder. 400 / 20 gives 20 tiles a side; the cast to int would drop
// a fraction and leave the floor short of the walls.
constexpr float TILE = 20;
constexpr float UNSEEN_WALL_HEIGHT = 200;

void BuildGround(GameObject& root) {
  const auto floor = SharedMesh("TestLevel/floor", [](MeshBuilder& mesh) {
    constexpr int TILES = static_cast<int>(SIDE / TILE);
    for (int i = 0; i < TILES * TILES; ++i) {
      const int column = i % TILES, row = i / TILES;
      // Centres the floor on the origin: tile 0 starts at (-200, 0, -200), and tile 399, in column
      // 19 and row 19, at (180, 0, 180).
      const Vec3 corner(column * TILE - SIDE / 2, 0, row * TILE - SIDE / 2);
      mesh.Paint((column + row) % 2 ? 0x7C879E : 0x909BB0)
          .Quad(corner, corner + Vec3(0, 0, TILE), corner + Vec3(TILE, 0, TILE), corner + Vec3(TILE, 0, 0));
    }
    // One kerb, repeated four times around the up axis. Its length of 404 covers the 2 metres that
    // the neighbouring kerbs add at each corner.
    mesh.Paint(Swatch::RED).Around(UP, 4, [&] { mesh.Box({0, 1, SIDE / 2 + 1}, {SIDE + 4, 2, 2}); });
  });
  MeshRenderer& ground = AddModelPart(root, "Ground", floor, Finish::Matte);
  ground.castsShadow = false;
  // Four metres thick and centred 2 below the ground, so its top lies at height 0, level with the
  // tiles.
  ground.GetObject().Add<BoxCollider>(Vec3(SIDE + 4, 4, SIDE + 4), Vec3(0, -2, 0));
  for (int side = 0; side < 4; ++side) {
    GameObject& wall = root.CreateChild("Wall");
    wall.GetTransform().SetLocalEulerAngles({0, 90.0f * side, 0});
    // The inner face is at 205 - 5 = 200, the floor's edge. The offset is local, so the turn of
    // the wall carries it to its own side, and the extra 20 of width closes the corners.
    wall.Add<BoxCollider>(Vec3(SIDE + 20, UNSEEN_WALL_HEIGHT, 10), Vec3(0, UNSEEN_WALL_HEIGHT / 2, SIDE / 2 + 5));
  }

  const auto ramps = SharedMesh("TestLevel/ramps", [](MeshBuilder& mesh) {
    for (const Vec2& ramp : {Vec2(-30, 2), Vec2(0, 4), Vec2(30, 7)}) {  // x, height
      // The profile runs along x, so a quarter turn lays it along z. Each ramp is 16 wide and
      // rises over 30 metres: the highest, 7, climbs at about 13 degrees.
      mesh.Paint(Swatch::AMBER).At({ramp.x, 0, 0}, {0, -90, 0}, [&] {
        mesh.Extrude({{-30, 0}, {0, ramp.y}, {30, 0}}, -8, 8);
      });
    }
  });
  AddModelPart(root, "Ramps", ramps, Finish::Matte).GetObject().Add<MeshCollider>(*ramps);
}

void BuildDisplay(GameObject& root) {
  Widget& canvas = ScreenCanvas(root, "UITestLevel");
  BuildDrivingControls(Group(canvas, "uiControlCar"));
  BackButton(canvas, "backBtn").onClick.Subscribe([] { LevelFlow::LoadMainMenu(); });
  IconButton(canvas, "restartBtn", Icon::Restart, At(Anchor::TOP_RIGHT, {-40, -32})).onClick.Subscribe([] {
    Scenes::Load(TEST_SCENE_BUILD_INDEX);
  });
}

void BuildTestScene(GameObject& root) {
  root.CreateChild("Environment").Add<Environment>(Skies::Morning());
  BuildGround(root);
  BuildDisplay(root);

  GameObject& eye = root.CreateChild("Main Camera");
  eye.Add<Camera>();
  eye.Add<AudioListener>();
  eye.Add<ChaseCamera>();

  GameObject& level = root.CreateChild("TestLevelController");
  level.Add<GamePlayStateController>();
  const auto prepare = [](GameObject& car) {
    // 50 metres from the wall behind and 120 from the near foot of the ramps at z = -30.
    car.GetTransform().SetLocalPosition({0, 0.2f, -150});
    Destroy(car.Require<CarConditionController>());  // what is dented here is not saved
  };
  GameObject& car = *InstantiateItem(ItemType::Car, UserDataManager::Instance()->GetCurrentCar(), level, prepare);
  level.Add<TestLevelController>().car = car.Require<CarController>();
}

}  // namespace

void RegisterTestScene() { Scenes::Register("TestLevel", BuildTestScene, TEST_SCENE_BUILD_INDEX); }

}  // namespace sky

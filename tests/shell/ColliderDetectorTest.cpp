/*
 * Presses a simulated finger while a detector faces a wall and checks the detector's colour: green
 * if the wall bears the detector's own name, white otherwise and after release. Only the wall's
 * name differs between rounds.
 */
#include "shell/ColliderDetector.h"

#include "platform/core/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using ColliderDetectorTest = AppTest;

TEST_F(ColliderDetectorTest, IsGreenWhileAFingerIsDownIfItFacesItsNamesake) {
  const auto buildMarker = [](GameObject& object) {
    object.Add<MeshRenderer>(nullptr, std::make_shared<Material>());
    object.Add<ColliderDetector>();
  };
  const auto buildWall = [](GameObject& object) {
    object.GetTransform().SetPosition(FORWARD * 500.0f);
    object.Add<BoxCollider>(Vec3(2));
  };
  const auto& marker = Instantiate({"marker", buildMarker}).Require<MeshRenderer>();
  GameObject& wall = Instantiate({"wall", buildWall});
  RunFrames();

  for (const auto& [name, color] : {std::pair{"wall", WHITE}, {"marker", Color{0, 1, 0, 1}}}) {
    wall.name = name;
    Input::Post(PointerEvent{PointerEvent::Kind::Down, 0, {}});
    RunFrames(3);
    // A logged hit in both rounds shows that the ray reached the wall, so white in the first round
    // comes from the name, not from a miss.
    EXPECT_GT(Logged("RaycastHit3D:" + wall.name), 0);
    EXPECT_EQ(marker.material->color, color) << name;
    Input::Post(PointerEvent{PointerEvent::Kind::Up, 0, {}});
    RunFrames();
    EXPECT_EQ(marker.material->color, WHITE);
  }
}

}  // namespace
}  // namespace sky

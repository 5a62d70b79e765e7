/*
 * Drives virtual cameras and checks where they end up. The fixture spawns one brain with a linear
 * blend of 1 s; the first test adds cameras, steps frames and reads the brain's transform, while
 * the second forces a pose on a free-look camera alone.
 */
#include "platform/cameras/CameraBrain.h"

#include "platform/render/Camera.h"
#include "support/AppTest.h"

namespace sky {
namespace {

class CameraRig : public AppTest {
 protected:
  VirtualCamera& AddCamera(float x, int priority) {
    return Spawn<VirtualCamera>([=](VirtualCamera& camera) {
      camera.priority = priority;
      camera.GetTransform().SetPosition({x, 0, 0});
    });
  }

  CameraBrain& brain = Spawn<CameraBrain>([](CameraBrain& made) {
    made.GetObject().Add<Camera>();
    made.defaultBlend = {CameraBlend::Style::Linear, 1};
  });
};

TEST_F(CameraRig, BlendsToTheHighestPriorityAndKeepsUpWithItMeanwhile) {
  AddCamera(0, 1);
  AddCamera(-50, 0);
  RunFrames();
  EXPECT_EQ(brain.GetTransform().Position().x, 0);

  VirtualCamera& next = AddCamera(10, 1);
  int wentLive = 0;
  next.onWentLive.Subscribe([&] { ++wentLive; });
  RunFrames(31);
  EXPECT_NEAR(brain.GetTransform().Position().x, 5, 0.01f);
  // Moving the target mid-blend shows that the blend fades out the starting offset of 10 and
  // follows the live target: 110 - 10 * 0.5 is about 105, where mixing the two positions would
  // give about 55.
  next.GetTransform().SetPosition({110, 0, 0});
  RunFrames();
  EXPECT_NEAR(brain.GetTransform().Position().x, 105, 0.2f);
  RunFor(1);
  EXPECT_EQ(brain.GetTransform().Position().x, 110);
  EXPECT_EQ(wentLive, 1);
}

TEST_F(CameraRig, AFreeLookCameraGoesToThePointOfItsOrbitNearestToAForcedPose) {
  auto& camera = Spawn<FreeLookCamera>();
  camera.distance = 5;
  // The point (8, 6, 0) lies 10 from the origin, so scaling it to the orbit's distance of 5 gives
  // (4, 3, 0).
  camera.ForceCameraPosition({{8, 6, 0}});
  EXPECT_LT(glm::distance(camera.GetTransform().Position(), Vec3(4, 3, 0)), 1e-3f);
}

}  // namespace
}  // namespace sky

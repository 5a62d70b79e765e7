#include "gameplay/modes/GameManager.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "support/LevelTest.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {
namespace {

/// What the player sees while driving: the camera, the display over it, and how both answer the car.
class PlayDisplay : public LevelTest {
 protected:
  static UIGamePlayManager& Display() { return *UIGamePlayManager::Instance; }
  static Transform& Eye() { return ChaseCamera::active->GetTransform(); }
};

TEST_F(PlayDisplay, TheCameraWatchesAFallLevelAndTheViewDarkensUntilTheCarIsBack) {
  Arrive();
  DriveTo(40);
  FallOff();
  RunFrames();
  const Vec3 stand = Eye().Position();
  EXPECT_EQ(Display().respawnFade->Alpha(), 0);

  RunFor(1.9f);  // the respawn comes at 2 s
  EXPECT_LT(glm::distance(Eye().Position(), stand), 0.01f);
  EXPECT_NEAR(Eye().Right().y, 0, 0.01f);
  EXPECT_GT(Eye().Up().y, 0.6f);
  EXPECT_GT(Display().respawnFade->Alpha(), 0.9f);

  ASSERT_TRUE(RunUntil([] { return !GameManager::Instance->isReSpawn; }, 0.2f));
  RunFor(0.7f);
  EXPECT_EQ(Display().respawnFade->Alpha(), 0);
  EXPECT_LT(glm::distance(Eye().Position(), Car().GetTransform().Position()), 10);
  EXPECT_GT(glm::dot(Eye().Forward(), Car().GetTransform().Forward()), 0.9f);
}

TEST_F(PlayDisplay, TheNitroButtonIsDimmedWhileThereIsNothingToBurn) {
  Arrive();
  const CanvasGroup& button = *Display().nosBtnGroup;
  EXPECT_LT(button.Alpha(), 0.5f);

  Car().SetNitro(20);
  RunFrames();
  EXPECT_EQ(button.Alpha(), 1);

  SetKey(Key::Shift, true);
  ASSERT_TRUE(RunUntil([] { return Car().Nitro() == 0; }, 3));
  RunFrames();
  SetKey(Key::Shift, false);
  EXPECT_LT(button.Alpha(), 0.5f);
}

}  // namespace
}  // namespace sky

#include "platform/widgets/Canvas.h"
#include "support/LevelTest.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {
namespace {

/// What the player sees while driving: the camera, the display over it, and how both answer the car.
class PlayDisplay : public LevelTest {
 protected:
  static UIGamePlayManager& Display() { return *UIGamePlayManager::Instance; }
};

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

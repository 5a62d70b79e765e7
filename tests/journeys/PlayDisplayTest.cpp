/*
 * Checks the driving camera and the display over it against the state of the car: falling off,
 * running out of nitro, choosing a driver and approaching the start lights. The tests move time
 * forward in small, chosen amounts and read the display after the frames that should have changed
 * it. The last test projects the box of the lights onto the screen and compares it with the
 * rectangles of the visible graphics.
 */
#include "gameplay/modes/GameManager.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/WidgetQuery.h"
#include "support/LevelTest.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {
namespace {

using testing::Contains;
using testing::Not;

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
  // The place where the camera has to stay while the car keeps falling.
  const Vec3 stand = Eye().Position();
  EXPECT_EQ(Display().respawnFade->Alpha(), 0);

  RunFor(1.9f);  // the respawn comes at 2 s
  EXPECT_LT(glm::distance(Eye().Position(), stand), 0.01f);
  // A level right axis means no roll, and an up component above 0.6 keeps the view within about 53
  // degrees of upright.
  EXPECT_NEAR(Eye().Right().y, 0, 0.01f);
  EXPECT_GT(Eye().Up().y, 0.6f);
  EXPECT_GT(Display().respawnFade->Alpha(), 0.9f);

  // The respawn has to follow within 0.2 s. The 0.7 s after it let the darkening fade out and the
  // camera return behind the car.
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
  // The display takes up the new amount during a frame, so one has to pass before the alpha is
  // read.
  RunFrames();
  EXPECT_EQ(button.Alpha(), 1);

  SetKey(Key::Shift, true);
  ASSERT_TRUE(RunUntil([] { return Car().Nitro() == 0; }, 3));
  RunFrames();
  SetKey(Key::Shift, false);
  EXPECT_LT(button.Alpha(), 0.5f);
}

TEST_F(PlayDisplay, TheChoosersTitleComesAsSoonAsTheFlyOverIsSkipped) {
  ReachMenu();
  EnterLevel(*this, LevelId::Season(0, 0));
  Tap("skipbtn");
  RunFor(0.5f);
  EXPECT_THAT(Texts(), Contains("Choose your driver"));
  EXPECT_FALSE(CanTap("uiSelectCharacter/playBtn"));

  Until("uiSelectCharacter/playBtn", 2);
  EXPECT_EQ(std::ranges::count(Texts(), "Choose your driver"), 1);
  Tap("uiSelectCharacter/playBtn");
  RunFor(1);
  EXPECT_THAT(Texts(), Not(Contains("Choose your driver")));
}

/// The box around the renderer, in screen pixels, cut to the screen; none while any of it is behind the camera.
std::optional<Rect> SeenAt(const MeshRenderer& renderer, const Camera& camera) {
  const Bounds bounds = renderer.WorldBounds();
  // Both start at the opposite extreme, so the first corner replaces them.
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  // The three bits of the number choose between min and max on x, y and z: corner 5 is binary 101
  // and takes max x, min y and max z.
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z);
    const Vec3 seen = camera.WorldToScreen(point);
    if (seen.z <= 0) return std::nullopt;
    low = glm::min(low, Vec2(seen));
    high = glm::max(high, Vec2(seen));
  }
  // A box reaching from -20 to 50 is cut to 0 to 50. One wholly off the screen ends up with high
  // at or below low and yields none.
  low = glm::max(low, Vec2(0));
  high = glm::min(high, Vec2(App::Current().facts.screenSize));
  if (high.x <= low.x || high.y <= low.y) return std::nullopt;
  return Rect{low, high - low};
}

bool Overlap(const Rect& a, const Rect& b) {
  // Rectangles that merely touch do not overlap: one ending at 10 and one starting at 10 fail the
  // strict comparison.
  return a.position.x < b.Max().x && b.position.x < a.Max().x && a.position.y < b.Max().y && b.position.y < a.Max().y;
}

TEST_F(PlayDisplay, NothingOfItCoversTheStartLightsOfARealLevel) {
  ReachMenu();
  StartLevel(*this, LevelId::Season(0, 1));
  const MeshRenderer* lights = nullptr;
  for (const MeshRenderer* renderer : Scenes::FindAll<MeshRenderer>()) {
    if (renderer->GetObject().name == "StartLights") lights = renderer;
  }
  ASSERT_TRUE(lights);
  const Camera& camera = Scenes::FindFirst<CameraBrain>()->GetObject().Require<Camera>();
  GameObject& canvas = *Display().GetObject().Parent();

  int seen = 0;
  for (int step = 0; step < 60; ++step) {
    if (const std::optional<Rect> place = SeenAt(*lights, camera)) {
      ++seen;
      for (Graphic* graphic : canvas.GetAllInChildren<Graphic>()) {
        // What nearly cannot be seen covers nothing. The graphic's own alpha counts together with
        // that of its groups: 0.2 * 0.2 = 0.04 is skipped.
        if (graphic->Alpha() * WidgetQuery::GroupAlpha(graphic->GetObject()) < 0.05f) continue;
        EXPECT_FALSE(Overlap(RectOf(graphic->GetObject()).ScreenBounds(), *place))
            << graphic->GetObject().Path() << " at " << step;
      }
    }
    Drive(0.1f);
  }
  // Without this the test would pass if the lights never came into view.
  EXPECT_GT(seen, 10);
}

}  // namespace
}  // namespace sky

/*
 * Runs scene components frame by frame and records the events they raise. Screen scaling is tried
 * over several screen shapes, state listeners over a change of game state, and the counter and
 * timer over their full course. Most checks compare the whole recorded sequence, so an extra or
 * missing event fails as well as a wrong one.
 */
#include "framework/GameStateManager.h"
#include "platform/widgets/Canvas.h"
#include "shell/ProcessController.h"
#include "shell/SceneEntry.h"
#include "shell/ScreenUtils.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using Brackwater::Shared::Base::CounterController;
using Brackwater::Shared::Base::TimerController;

using SceneComponentsTest = AppTest;

TEST_F(SceneComponentsTest, ScreenUtilsChoosesTheRowAndBandOfEachShapeAndThenRests) {
  auto& utils = Spawn<ScreenUtils>([](ScreenUtils& made) {
    made.GetObject().Add<Canvas>();
    made.GetObject().Add<CanvasScaler>();
    made.OnValidate();
  });
  std::vector<float> bands;
  // All four band events feed one list, so its last entry is the latest scale whichever event
  // raised it.
  for (auto* band : {&utils.is129, &utils.is159, &utils.is189, &utils.is219})
    band->Subscribe([&](float scale) { bands.push_back(scale); });

  // The ratio is the size in lowest terms with the longer side first: 1920x1080 divides by 120 to
  // 16:9, and the upright 1080x2160 gives 2:1.
  const struct {
    Int2 screen;
    float match, band;
    Vec2 ratio;
  } cases[] = {{{1920, 1080}, 0.6f, 1, {16, 9}},    {{2400, 1080}, 0.8f, 0.9f, {20, 9}},
               {{1024, 768}, 0, 1.12f, {4, 3}},     {{1000, 600}, 0.4f, 1, {5, 3}},
               {{1080, 2160}, 0.4f, 0.95f, {2, 1}}, {{3000, 1000}, 0.8f, 0.9f, {3, 1}}};
  for (const auto& [screen, match, band, ratio] : cases) {
    SCOPED_TRACE(screen.x);
    app->facts.screenSize = screen;
    RunFrames(4);
    EXPECT_EQ(utils.canvasScaler->MatchWidthOrHeight(), match);
    EXPECT_EQ(bands.back(), band);
    EXPECT_EQ(ScreenUtils::uiScreenRect->ratio, ratio);
    const size_t raised = bands.size();
    RunFrames(2);
    // With the screen unchanged, further frames must raise nothing.
    EXPECT_EQ(bands.size(), raised);
  }

  // Even with the table emptied, 1.44 has to yield 1.12. The last screen left 0.9 in the list, so
  // the value must be newly raised.
  utils.deviceScreenRatioScales.clear();
  utils.screenRatio = 1.44f;
  utils.CheckScaleRatio();
  EXPECT_EQ(bands.back(), 1.12f);
}

TEST_F(SceneComponentsTest, StateListenersRunTheFirstMatchEvenWhileDisabled) {
  Spawn<GameStateManager>();
  auto& listeners = Spawn<GameStateListeners>();
  std::string calls;
  for (const char* word : {"first ", "second "}) {
    listeners.events.push_back({GameState::Play});
    // The word is captured by value because the loop variable is gone by the time the action runs.
    listeners.events.back().action.Subscribe([&calls, word] { calls += word; });
  }
  listeners.SetEnabled(false);
  Spawn<GamePlayStateController>();
  RunFrames();
  EXPECT_EQ(calls, "first ");
  listeners.actionOnEnable = true;
  listeners.SetEnabled(true);
  EXPECT_EQ(calls, "first first ");
}

TEST_F(SceneComponentsTest, ACountDownReportsItsOvershootAndCompletesOnce) {
  auto& counter = Spawn<CounterController>([](auto& made) { made.maxValue = 3; });
  std::vector<float> reports;
  int completions = 0;
  counter.onChange.Subscribe([&](float value) { reports.push_back(value); });
  counter.onComplete.Subscribe([&] { ++completions; });
  RunFrames();
  counter.ChangeValue(5);
  counter.ChangeValue(1);
  counter.SetCurrentValue(0);
  counter.SetCurrentValue(9);
  // Starting at 3, taking 5 away reports -2 unclamped and completes. The next two calls report
  // nothing, and setting 9 is held to the maximum of 3.
  EXPECT_THAT(reports, testing::ElementsAre(-2, 3));
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneComponentsTest, ALoopingTimerAnnouncesEachCycle) {
  auto& timer = Spawn<TimerController>();
  timer.maxValue = 1;
  timer.isLoop = timer.isAutoStart = true;
  std::string calls;
  timer.onTimerStart.Subscribe([&] { calls += "("; });
  timer.onComplete.Subscribe([&] { calls += ")"; });
  RunFor(2.5f);
  // In 2.5 seconds a one-second timer closes two cycles and leaves a third open.
  EXPECT_EQ(calls, "()()(");
}

}  // namespace
}  // namespace sky

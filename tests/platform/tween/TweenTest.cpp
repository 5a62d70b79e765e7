/*
 * Checks tweens by letting time run and then looking at a number, a transform or a log of
 * callbacks. Most tests use Count, whose value goes evenly from 0 to 10, so that it reads directly
 * as progress: 2.5 is a quarter of the way. The callbacks add words to one string, which shows
 * both their order and their number.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenAnimation.h"
#include "support/AppTest.h"

namespace sky {
namespace {

class TweenTest : public AppTest {
 protected:
  Tween Count(float duration) {
    return Tweens::Value(object, 0, 10, duration, [this](float now) { value = now; })
        .SetEase(Ease::Linear)
        .OnStart([this] { calls += "start "; })
        .OnComplete([this] { calls += "complete "; });
  }

  // Has to stay above `transform`, which is initialized from it.
  GameObject& object = GameObject::Create("Target");
  Transform& transform = object.GetTransform();
  // Lies outside the range from 0 to 10, so it shows that no tween has set it yet.
  float value = -1;
  std::string calls;
};

TEST(Ease, FollowsTheStandardCurves) {
  // The quarter tells the curves apart: InQuad gives 0.25² = 0.0625 and OutQuad 1 - 0.75² =
  // 0.4375.
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::InQuad, 0.0625f},  {Ease::OutQuad, 0.4375f},  {Ease::InCubic, 0.0156f},  {Ease::OutCubic, 0.5781f},
      {Ease::OutBack, 0.8174f}, {Ease::InOutCirc, 0.067f}, {Ease::InOutSine, 0.1464f}};
  for (const auto& [ease, expected] : atAQuarter)
    EXPECT_NEAR(Eased(ease, 0.25f), expected, 1e-4) << static_cast<int>(ease);
}

TEST_F(TweenTest, WaitsForItsDelayAndFollowsItsClock) {
  Count(1).SetDelay(0.5f);
  RunFor(0.4f);
  EXPECT_EQ(calls, "");
  // One second has passed, half of it delay, so the tween stands at 5 and stays there while time
  // is stopped.
  RunFor(0.6f);
  Time::SetScale(0);
  RunFor(2);
  EXPECT_NEAR(value, 5, 0.01);
  Count(1).SetUnscaled();
  RunFor(1);
  EXPECT_EQ(value, 10);
  // Two starts but one completion, since the first tween is still held by the stopped clock.
  EXPECT_EQ(calls, "start start complete ");
}

TEST_F(TweenTest, CompleteRunsWhatIsDueButKillAndDestructionDoNot) {
  Count(1).SetDelay(5);
  Tweens::Complete(object);
  EXPECT_EQ(value, 10);
  Count(1);
  // Tweens are found by the target they were made with, and Count uses the object, not its
  // transform.
  EXPECT_FALSE(Tweens::Kill(transform));
  EXPECT_TRUE(Tweens::Kill(object));
  RunFor(2);
  EXPECT_EQ(calls, "start complete ");

  const Tween orphan = Count(1);
  Destroy(object);
  RunFor(2);
  EXPECT_FALSE(orphan.IsActive());
  EXPECT_LT(value, 1);
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
  const Tween endless = Count(1).SetLoops(LOOP_FOREVER);
  RunFor(3.25f);
  // Has no effect on an endless tween, as there is no end to jump to.
  endless.Complete();
  EXPECT_NEAR(value, 2.5f, 0.01);
  endless.Kill();
  Count(1).SetLoops(2, LoopType::Yoyo);
  // A quarter into the way back from 10, hence 7.5; the second loop ends at 0.
  RunFor(1.25f);
  EXPECT_NEAR(value, 7.5f, 0.01);
  RunFor(1);
  EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, APathIsTravelledAtAnEvenSpeedThroughItsWaypoints) {
  const Vec3 middle{10, 5, 0}, end{100, 0, 0};
  Tweens::Path(transform, {middle, end}, 2, 40).SetEase(Ease::Linear);
  float nearest = 100;
  for (int frame = 0; frame < 120; ++frame) {
    const Vec3 before = transform.Position();
    RunFrames();
    // The path is about 101 m long and takes 120 frames, so some 0.85 m a frame. Equal time for
    // each section would give the short first one only 0.19 m.
    EXPECT_NEAR(glm::distance(before, transform.Position()), 0.85f, 0.15f) << frame;
    nearest = std::min(nearest, glm::distance(middle, transform.Position()));
  }
  // With steps of 0.85 m, some frame comes within about half a step of the waypoint.
  EXPECT_LT(nearest, 0.5f);
  EXPECT_EQ(transform.Position(), end);
}

TEST_F(TweenTest, AShakeComesBackToRest) {
  transform.SetLocalEulerAngles({0, 0, 30});
  Tweens::ShakeRotation(transform, 0.5f, {0, 0, 10});
  RunFor(0.1f);
  EXPECT_NEAR(transform.LocalEulerAngles().z, 40, 0.5);
  RunFor(0.4f);
  EXPECT_NEAR(transform.LocalEulerAngles().z, 30, 0.01);
}

TEST_F(TweenTest, AnimationsChainAndReportThemselves) {
  auto& first = object.Add<TweenAnimation>();
  auto& second = object.Add<TweenAnimation>();
  first.endValue = {4, 0, 0};
  second.endValue = {4, 8, 0};
  // Leaves the start of the second animation to the first one's completion.
  second.autoPlay = false;
  first.onComplete.Subscribe(&second, &TweenAnimation::Play);
  TweenAnimation* current = nullptr;
  second.onStart.Subscribe([&](TweenAnimation& started) { current = &started; });
  RunFor(1.5f);
  ASSERT_EQ(current, &second);
  current->Kill();
  RunFor(1);
  EXPECT_EQ(transform.Position().x, 4);
  // Short of the end value of 8, because Kill leaves the transform where it was.
  EXPECT_NEAR(transform.Position().y, 6, 0.01);
}

}  // namespace
}  // namespace sky

/*
 * Checks the animator's state changes, fades and joint poses on one hand joint with a small
 * controller. States advance as frames run, but joints move only when a pose is applied, which the
 * tests do through PosedHeight.
 */
#include "platform/animation/Animator.h"

#include "support/AppTest.h"

namespace sky {
namespace {

class AnimatorTest : public AppTest {
 protected:
  AnimatorTest() {
    // The hand rests at height 1 and Wave adds an offset of 2, so a full Wave puts it at 3.
    const auto raise = [](const Animator&, float, std::span<JointPose> joints) { joints[0].offset.y = 2; };
    const auto isTired = [](const Animator& self) { return self.GetBool("Tired"); };
    animator.SetController(std::make_shared<AnimatorController>(AnimatorController{
        .joints = {"hand"},
        .states = {{"Rest", [](auto&&...) {}}, {"Wave", raise}, {"Marker"}},
        .transitions = {{.to = "Wave", .trigger = "Greet"}, {.from = "Wave", .to = "Rest", .when = isTired}}}));
  }

  float PosedHeight() {
    animator.ApplyPose();
    return hand.LocalPosition().y;
  }

  Animator& animator = Spawn<Animator>();
  Transform& hand = animator.GetObject().CreateChild("hand", UP).GetTransform();
};

TEST_F(AnimatorTest, FollowsItsParametersAndSpendsATriggerOnce) {
  animator.SetTrigger("Greet");
  RunFrames(3);
  EXPECT_EQ(animator.CurrentState(), "Wave");
  EXPECT_EQ(hand.LocalPosition(), UP) << "nothing is drawn, so nothing is posed";

  animator.SetBool("Tired", true);
  // Tired is cleared again after it has taken effect. Were the Greet trigger still set, the next
  // frames would lead back to Wave instead of staying in Rest.
  RunFrames();
  animator.SetBool("Tired", false);
  RunFrames(3);
  EXPECT_EQ(animator.CurrentState(), "Rest");
}

TEST_F(AnimatorTest, FadesBetweenPosesAndRestoresTheJointsForANewController) {
  EXPECT_EQ(PosedHeight(), 1);
  animator.CrossFade("Wave", 1);
  RunFor(0.5f);
  // Halfway through the one-second fade, half the offset applies: 1 + 0.5 * 2 = 2.
  EXPECT_NEAR(PosedHeight(), 2, 0.1f);
  RunFor(0.6f);
  EXPECT_EQ(PosedHeight(), 3);

  // Setting even the same controller again starts afresh, with the hand back at its rest height.
  animator.SetController(animator.Controller());
  EXPECT_EQ(PosedHeight(), 1);
}

TEST_F(AnimatorTest, AnUnknownStateThrowsAndChangesNothing) {
  animator.Play("Marker");
  EXPECT_THROW(animator.Play("Dance"), std::invalid_argument);
  EXPECT_EQ(animator.CurrentState(), "Marker");
}

}  // namespace
}  // namespace sky

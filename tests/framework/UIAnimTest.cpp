/*
 * Runs panels through showing and hiding, and checks their positions, status and the order in
 * which callbacks come. The fixture sets up a root of 1000 by 600 with a manager on it and stops
 * game time, so whatever moves here does so on unscaled time. Panels are made inactive and report
 * to one string of words.
 */
#include "framework/UIAnim.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using enum UIAnimStatus;

class UIAnimTest : public AppTest {
 protected:
  UIAnimTest() {
    RectOf(root).SetSize({1000, 600});
    root.Add<UIAnimManager>();
    Time::SetScale(0);
  }

  /// Inactive, so that it first wakes inside `Show`.
  UIAnim& Panel(GameObject& parent, NavigationType navigation = NavigationType::None) {
    Widget& widget = CreateWidget(parent, "Panel", {200, 100});
    widget.SetActive(false);
    auto& panel = widget.Add<UIAnim>();
    panel.navigation = navigation;
    return panel;
  }

  // The action holds on to the fixture and writes its word with a space after it, so `calls` shows
  // the order at the end.
  Action Note(std::string word) {
    return [this, word] { calls += word + " "; };
  }

  GameObject& root = GameObject::Create("Root");
  std::string calls;
};

TEST_F(UIAnimTest, SlidesInAndOutWhileTheGameIsPausedAndTakesItsChildrenAlong) {
  UIAnim& panel = Panel(root);
  UIAnim& follower = Panel(panel.GetObject());
  UIAnim& loner = Panel(panel.GetObject());
  loner.playWithParent = false;
  panel.positionOut = MovePosition::LeftScreenEdge;
  panel.onShowCompleted.Subscribe(Note("onShown"));
  panel.onHideCompleted.Subscribe(Note("onHidden"));

  panel.Show(Note("start"), Note("shown"), Note("once"));
  // Just below the root's bottom edge, measured from the middle: 600 / 2 + 100 / 2 = 350. On
  // leaving to the left it is 1000 / 2 + 200 / 2 = 600.
  EXPECT_EQ(panel.rectTransform->AnchoredPosition(), Vec2(0, -350));
  RunFor(0.5f);
  EXPECT_EQ(panel.rectTransform->AnchoredPosition(), Vec2(0, 0));
  EXPECT_EQ(follower.Status(), IsShow);
  EXPECT_EQ(loner.Status(), IsHide);
  panel.Show(Note("refused"));
  EXPECT_EQ(Logged("Panel Show IsShow"), 1);

  panel.Hide(Note("hidden"));
  RunFor(0.25f);
  EXPECT_EQ(panel.rectTransform->AnchoredPosition(), Vec2(-600, 0));
  EXPECT_FALSE(panel.GetObject().IsActive());
  EXPECT_EQ(follower.Status(), IsHide);
  panel.Hide(Note("ignored"));
  panel.Hide(Note("forced"), true);
  RunFor(0.25f);
  // On showing, the callback comes before the event and `once` after both. On hiding, the event
  // comes first. Hiding a hidden panel again does nothing unless forced, and then both are called
  // once more.
  EXPECT_EQ(calls, "start shown onShown once onHidden hidden onHidden forced ");
}

TEST_F(UIAnimTest, OnlyOnePanelOfAKindComesInAtATime) {
  UIAnim &first = Panel(root, NavigationType::Popup), &second = Panel(root, NavigationType::Popup);
  UIAnim& screen = Panel(root, NavigationType::Screen);
  for (UIAnim* panel : {&first, &second, &screen}) panel->Show();
  // The second popup is turned away, not queued: it stays hidden until it is asked again after the
  // first has arrived. A screen is another kind and does not wait.
  EXPECT_EQ(second.Status(), IsHide);
  EXPECT_EQ(screen.Status(), IsShowing);
  RunFor(0.25f);
  second.Show();
  EXPECT_EQ(second.Status(), IsShowing);
}

TEST_F(UIAnimTest, HidingCompletesTheShowAndLocksThePanelUntilItIsShownAgain) {
  UIAnim& panel = Panel(root);
  auto& button = CreateWidget(panel.GetObject(), "Button").Add<Button>();
  panel.animationIn = AnimType::FadeIn;
  panel.Show({}, Note("shown"));
  panel.Hide([&] { panel.Show(); });
  // No time has passed since `Show`, so it is `Hide` that completes the show and calls back at
  // once, before it starts its own animation.
  EXPECT_EQ(calls, "shown ");
  EXPECT_EQ(panel.Status(), IsHiding);
  EXPECT_FALSE(button.CanRespond());
  // Long enough for the hide and for the show that its callback starts.
  RunFor(0.5f);
  EXPECT_EQ(panel.canvasGroup->Alpha(), 1);
  EXPECT_TRUE(button.CanRespond());
}

}  // namespace
}  // namespace sky

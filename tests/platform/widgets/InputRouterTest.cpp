/*
 * Sends touches, keys and wheel events to small widget trees and checks which control answers.
 * Each button made by PutButton() appends its mark to the shared clicks string, so one comparison
 * shows which buttons fired, how often and in what order. PutCover() lays a large tap-taking image
 * over what root already holds, to show that covered controls lose both taps and keys.
 */
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ScrollList.h"
#include "support/WidgetTest.h"

namespace sky {
namespace {

class InputRouting : public WidgetTest {
 protected:
  Button& PutButton(Widget& parent, char mark, Vec2 position = {}) {
    auto& button = Put<Button>(parent, position);
    button.onClick.Subscribe([this, mark] { clicks += mark; });
    return button;
  }

  Widget& PutCover() {
    auto& cover = Put<Image>(root, {}, {2000, 2000});
    cover.takesTaps = true;
    return cover.GetObject();
  }

  std::string clicks;
};

TEST_F(InputRouting, OnlyTheTopmostWidgetTakesATap) {
  Button& lower = PutButton(root, 'l');
  Widget& panel = CreateWidget(root, "panel");
  Button& upper = PutButton(panel, 'u');
  auto& group = panel.Add<CanvasGroup>();

  // An empty result means that the upper button or its panel still swallows the tap, and "l" that
  // the lower button gets it.
  const struct {
    const char* what;
    std::function<void(bool)> set;
    const char* clicked;
  } cases[] = {
      {"as built", [](bool) {}, "u"},
      {"locked", [&](bool on) { RectOf(panel).isLocked = on; }, ""},
      {"switched off", [&](bool on) { upper.SetInteractable(!on); }, ""},
      {"group switched off", [&](bool on) { group.interactable = !on; }, ""},
      {"group lets taps through", [&](bool on) { group.takesTaps = !on; }, "l"},
      {"hidden", [&](bool on) { panel.SetActive(!on); }, "l"},
      {"scaled to nothing", [&](bool on) { panel.GetTransform().SetLocalScale(Vec3(!on)); }, "l"},
      {"lifted by a canvas", [&](bool) { lower.GetObject().GetOrAdd<Canvas>().sortOrder = 1; }, "l"},
  };
  // Each change is undone after its tap, except the last one, which ignores its argument and so
  // has to stay last.
  for (const auto& [what, set, clicked] : cases) {
    set(true);
    TapAt(PointOf(lower));
    EXPECT_EQ(std::exchange(clicks, {}), clicked) << what;
    set(false);
  }
}

TEST_F(InputRouting, AButtonClicksOnceAndOnlyWhenLiftedOverIt) {
  const Vec2 point = PointOf(PutButton(root, 'a'));
  Touch(Kind::Down, point);
  // Lifted elsewhere, cancelled, then covered before the lift: none of the three may click.
  Touch(Kind::Up, point + 200.0f);
  Touch(Kind::Down, point);
  Touch(Kind::Cancel, point);
  Touch(Kind::Down, point);
  Widget& cover = PutCover();
  Touch(Kind::Up, point);
  EXPECT_EQ(clicks, "");

  Destroy(cover);
  for (const Kind kind : {Kind::Down, Kind::Up}) {
    // Both fingers go down before either lifts, yet the button clicks once.
    for (const int finger : {0, 1}) Touch(kind, point, finger);
  }
  EXPECT_EQ(clicks, "a");
}

TEST_F(InputRouting, FingersAndKeysHoldSeveralControlsAtOnce) {
  auto& pedal = Put<HoldButton>(root, {300, 0});
  auto& stick = Put<Joystick>(root, {-300, 0}, {200, 200});
  pedal.keys = {Key::Space};
  Touch(Kind::Down, PointOf(pedal), 1);
  Touch(Kind::Down, PointOf(stick), 2);
  // 300 up is beyond the edge of a stick 200 high, so its value is capped at 1.
  Touch(Kind::Move, PointOf(stick) + Vec2(0, 300), 2);
  SetKey(Key::Space, true);
  // Space still holds the pedal after its finger is gone.
  Touch(Kind::Up, PointOf(pedal), 1);
  EXPECT_TRUE(pedal.IsHeld());
  EXPECT_EQ(stick.Value(), Vec2(0, 1));

  root.SetActive(false);
  EXPECT_FALSE(pedal.IsHeld());
  EXPECT_EQ(stick.Value(), Vec2());
  root.SetActive(true);
  SetKey(Key::A, true);
  EXPECT_TRUE(pedal.IsHeld()) << "its key is still down";
  // Finger 2 has never lifted, but hiding the stick ended its drag, so only key A counts.
  EXPECT_EQ(stick.Value(), Vec2(-1, 0));

  PutCover();
  RunFrames();
  EXPECT_FALSE(pedal.IsHeld());
}

TEST_F(InputRouting, AKeyPressesOnlyTheTopmostButtonThatCouldBeTapped) {
  PutButton(root, 'l', {-200, 0}).keys = {Key::Escape};
  Button& upper = PutButton(root, 'u', {200, 0});
  upper.keys = {Key::Escape};
  // The button is gone when the key repeats, which must not make the lower one the new target.
  upper.onClick.Subscribe([&] { Destroy(upper.GetObject()); });
  SetKey(Key::Escape, true);
  SetKey(Key::Escape, true);
  SetKey(Key::Escape, false);
  EXPECT_EQ(clicks, "u") << "a held or repeating key does not go on to the next";
  Strike(Key::Escape);
  PutCover();
  Strike(Key::Escape);
  EXPECT_EQ(clicks, "ul");
  EXPECT_THAT(WidgetQuery::Tappable(), testing::IsEmpty());
}

TEST_F(InputRouting, AListClipsItsItemsAndTakesOverTheirDrags) {
  auto& list = Put<ScrollList>(root, {}, {100, 200});
  Widget& content = CreateWidget(list.GetObject(), "content");
  RectOf(content).Pin(Anchor::TOP, {}, {100, 1000});
  content.Add<LayoutGroup>().kind = LayoutKind::Column;
  list.content = RectOf(content);
  std::vector<Button*> items;
  for (char mark = '0'; mark <= '9'; ++mark) items.push_back(&PutButton(content, mark));
  RunFrames();

  // Item 2 is outside the 200 that the list shows, so this tap clicks nothing.
  TapAt(PointOf(*items[2]));
  const Vec2 start = PointOf(*items[1]);
  Touch(Kind::Down, start);
  Touch(Kind::Move, start + Vec2(0, 40));
  EXPECT_FLOAT_EQ(list.Offset(), 40);
  Touch(Kind::Up, start + Vec2(0, 40));
  RunFor(3);
  EXPECT_GT(list.Offset(), 100) << "it glides on";
  EXPECT_EQ(clicks, "");

  Input::Post(WheelEvent{PointOf(list), -20});
  RunFor(3);
  // The end of the scroll range is 1000 - 200 = 800.
  EXPECT_FLOAT_EQ(list.Offset(), 800);
  list.ScrollTo(items[4]->GetObject());
  TapAt(PointOf(list));
  EXPECT_EQ(clicks, "4");
}

}  // namespace
}  // namespace sky

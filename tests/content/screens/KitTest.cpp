/*
 * Drives the screen kit's widgets as a player would, with taps, drags and keys, and checks what
 * their events report. Frames are run after building so that there is a layout to aim at and
 * animations can finish.
 */
#include "content/screens/kit/Kit.h"

#include "framework/UIAnim.h"
#include "platform/render/DrawList2D.h"
#include "support/WidgetTest.h"

namespace sky {
namespace {

using Kit = WidgetTest;

TEST_F(Kit, APopupCoversTheScreenUntilItHasGone) {
  std::string clicks;
  BackButton(root, "back").onClick.Subscribe([&] { clicks += 'b'; });
  Widget& popup = Popup(root, "popup", {600, 400});
  CloseButton(popup, "close").onClick.Subscribe([&] {
    clicks += 'c';
    popup.Require<UIAnim>().Hide();
  });
  popup.Require<UIAnim>().Show();
  RunFor(0.5f);
  // The first Escape closes the popup. The second comes while it is still leaving and must reach
  // neither button, so `clicks` stays "c" until the popup has gone.
  Strike(Key::Escape);
  Strike(Key::Escape);
  EXPECT_EQ(clicks, "c");
  RunFor(0.5f);
  Strike(Key::Escape);
  EXPECT_EQ(clicks, "cb");
}

TEST_F(Kit, FieldsTakeTheirValuesFromFingersAndKeys) {
  Widget& column = Column(root, "fields", At(Anchor::TOP));
  Dropdown& dropdown = DropdownBox(column, "dropdown", {"a", "b", "c"});
  Slider& slider = SliderBar(column, "slider");
  Toggle& toggle = Switch(column, "toggle");
  InputField& field = InputBox(column, "field", "");
  Slider& bar = ProgressBar(column, "bar");
  RunFrames();

  TapAt(PointOf(dropdown));
  // Options count from 0, so `option1` is "b". The list hangs over the slider, which must not take
  // this tap as well.
  TapAt(WidgetQuery::ScreenPoint(*root.FindDeep("option1")));
  EXPECT_EQ(dropdown.caption->GetText(), "b");
  EXPECT_EQ(slider.Value(), 0) << "the open list lay over it";

  TapAt(PointOf(slider));
  TapAt(PointOf(toggle));
  TapAt(PointOf(bar));
  EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(bar.Value(), 0);

  std::string entered;
  field.characterLimit = 3;
  field.onEndEdit.Subscribe([&](const std::string& text) { entered = text; });
  TapAt(PointOf(field));
  Input::Post(TextEvent{"aé日本"});
  Strike(Key::Backspace);
  Strike(Key::Enter);
  // The limit of 3 counts characters, not bytes: "aé日本" is cut to "aé日", and Backspace then
  // removes one whole character.
  EXPECT_EQ(entered, "aé");
}

TEST_F(Kit, ThePickerKeepsItsHueThroughBlack) {
  ColorPicker& picker = ColorPickerBox(root, "picker");
  picker.SetColor(Color::Hex(0x004080));
  Color picked;
  picker.onColorChanged.Subscribe([&](Color color) { picked = color; });
  Touch(Kind::Down, PointOf(*picker.shadeArea));
  Touch(Kind::Move, {0, 0});
  EXPECT_EQ(picked, BLACK);
  Touch(Kind::Move, {1279, 719});
  // Black has no hue of its own, so the picker must remember the one it had. 0x004080 holds green
  // and blue as 1 to 2, which at full strength is (0, 0.5, 1).
  EXPECT_LT(glm::distance(Vec3(picked.r, picked.g, picked.b), Vec3(0, 0.5f, 1)), 0.01f);
}

TEST_F(Kit, ButtonsTextAndIconsAreDrawnInOneBatch) {
  Widget& row = Row(root, "row");
  PriceButton(row, "buy", Literal("500"));
  PrimaryButton(row, "play", "common.play", {}, Icon::Play);
  DrawList2D list;
  DrawList2D::OnFill().Raise(list);
  EXPECT_EQ(list.Batches().size(), 1u);
}

}  // namespace
}  // namespace sky

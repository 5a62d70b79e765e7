#pragma once

// The styled parts that screens are built from. Each adds a child to `parent` and returns its chief component.
//
//     Widget& card = Popup(root, "UIRate", {900, 520});
//     Title(card, "rate.title");
//     Paragraph(card, "hint", "rate.hint", At(Anchor::CENTER, {0, 20}, {760, 160}));
//     rate.submitButton = PrimaryButton(card, "submitButton", "rate.submit", At(Anchor::BOTTOM, {0, 50}));
//     rate.closeButton = CloseButton(card, "closeButton");

#include <optional>
#include <string>
#include <vector>

#include "content/screens/kit/Icons.h"
#include "content/screens/kit/Theme.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ScrollList.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace sky {

// Placing

/// Where a part goes in its parent. The default is the centre, at the part's own size.
struct Place {
  Vec2 anchorMin = Anchor::CENTER, anchorMax = Anchor::CENTER, pivot = Anchor::CENTER;
  Vec2 position;
  std::optional<Vec2> sizeDelta;
};

/// The part's `anchor` point lies at `position` from the same point of the parent; Y is up.
Place At(Vec2 anchor, Vec2 position = {}, std::optional<Vec2> size = {});
/// The same with the pivot in the middle, for what spins or pops.
Place CenteredAt(Vec2 anchor, Vec2 position = {}, std::optional<Vec2> size = {});
/// In the centre, or wherever the parent's row, column or grid puts it.
Place Sized(float width, float height);
Place Filling(Insets insets = {});
/// As wide as the parent less `margin` each side; `anchor` is TOP, CENTER or BOTTOM.
Place Across(Vec2 anchor, float y, float height, float margin = 0);

/// A new empty child at the place. `ownSize` counts where the place gives none.
Widget& PlaceWidget(Widget& parent, std::string name, const Place& place, Vec2 ownSize);

/// What a part says: a translation key, which then follows the language, or a `Literal`. "" says nothing yet.
struct Words {
  Words(const char* translationKey) : text(translationKey) {}
  Words(std::string translationKey) : text(std::move(translationKey)) {}

  std::string text;
  bool isKey = true;
};
Words Literal(std::string text);

// Containers

/// A canvas of 1920 x 1080 units at 16:9, 1920 x 1440 at 4:3 and 2520 x 1080 at 21:9.
/// Once its scaler is given a match it may be as narrow as 1870 or as low as 1020, so lay out for that.
Widget& ScreenCanvas(GameObject& parent, std::string name, int sortOrder = 0);
/// An unseen rectangle.
Widget& Group(Widget& parent, std::string name, Place place = Filling());
/// Fills its parent, with a `UIAnim` that fades it as a screen. Taps beside its parts go through.
Widget& Screen(Widget& parent, std::string name);
/// A centred card with a `UIAnim` that pops it up. It dims and covers its earlier siblings and all under them.
Widget& Popup(Widget& parent, std::string name, Vec2 size);
/// Covers the whole screen, whatever the parent's size, and takes every tap and key. Add it first.
Image& Backdrop(Widget& parent, Color color = Theme::INK.WithAlpha(0.72f));
/// A rounded panel with a soft shadow. It covers what lies under it.
Widget& Card(Widget& parent, std::string name, Place place, Color color = Theme::NAVY);
/// A flat rounded patch: a well in a card, or a plate behind a read-out.
Widget& Plate(Widget& parent, std::string name, Place place, Color color = Theme::INK.WithAlpha(0.6f),
              float radius = 24);

// Without a size of their own these hug their children. Set more through `Require<LayoutGroup>()`.
Widget& Row(Widget& parent, std::string name, Place place = {}, float spacing = 24, Vec2 alignment = Anchor::CENTER);
Widget& Column(Widget& parent, std::string name, Place place = {}, float spacing = 20, Vec2 alignment = Anchor::CENTER);
Widget& Grid(Widget& parent, std::string name, Place place, int columns, Vec2 cellSize, float spacing = 24);

// Scrolling lists. They return the content to put the items in, named `name`; its parent has the `ScrollList`.
Widget& ScrollColumn(Widget& parent, std::string name, Place place, float spacing = 20);
/// Scrolls vertically, with as many columns as fit.
Widget& ScrollGrid(Widget& parent, std::string name, Place place, Vec2 cellSize, float spacing = 24);

// Text and pictures

/// A ribbon over the top edge of a card; it reaches 50 units down into it.
Text& Title(Widget& card, Words words, Color color = Theme::BLUE);
/// Large type at the top of a screen, beside the back button.
Text& ScreenTitle(Widget& screen, Words words);
/// One line of heavy outlined type, which shrinks to fit. Without a size it is 400 wide.
Text& Label(Widget& parent, std::string name, Words words, Place place = {}, float size = 44, Color color = WHITE,
            Vec2 alignment = Anchor::CENTER);
/// Plain wrapping type.
Text& Paragraph(Widget& parent, std::string name, Words words, Place place, float size = 38, Color color = Theme::MIST,
                Vec2 alignment = Anchor::CENTER);
/// A sliced sprite fills the place; any other keeps its shape. The sprite may be null and be set later.
Image& Picture(Widget& parent, std::string name, SpritePtr sprite, Place place = {}, Color color = WHITE);
/// 80 x 80 unless placed otherwise.
Image& Picture(Widget& parent, std::string name, Icon icon, Place place = {}, Color color = WHITE);
/// Slowly turning rays of light, to stand behind a prize.
Widget& Sunburst(Widget& parent, Place place, Color color = Theme::AMBER);

// Buttons: 380 x 116 unless placed otherwise.

Button& ColorButton(Widget& parent, std::string name, Words words, Color color, Place place = {},
                    std::optional<Icon> icon = {});
/// Amber: the one main action of a screen.
Button& PrimaryButton(Widget& parent, std::string name, Words words, Place place = {}, std::optional<Icon> icon = {});
Button& SecondaryButton(Widget& parent, std::string name, Words words, Place place = {}, std::optional<Icon> icon = {});
Button& DangerButton(Widget& parent, std::string name, Words words, Place place = {}, std::optional<Icon> icon = {});
/// With the video icon.
Button& AdButton(Widget& parent, std::string name, Words words, Place place = {});
/// With a coin. The price is its `CaptionOf`.
Button& PriceButton(Widget& parent, std::string name, Words price, Place place = {});
/// Only words, for "No, thanks".
Button& QuietButton(Widget& parent, std::string name, Words words, Place place = {});
/// 116 x 116 unless placed otherwise.
Button& IconButton(Widget& parent, std::string name, Icon icon, Place place = {}, Color color = Theme::BLUE);
/// On the upper-right corner of a card. Esc presses it.
Button& CloseButton(Widget& card, std::string name);
/// In the upper-left corner of a screen. Esc presses it.
Button& BackButton(Widget& screen, std::string name);
/// A cell to fill with anything: a level, a car, a language. Its object has the `Image` with the surface.
Button& TileButton(Widget& parent, std::string name, Place place, Color color = Theme::SLATE);
/// A teal rim around the parent, to be activated while that is selected.
Widget& SelectionRim(Widget& parent, std::string name);
/// 300 x 100. Its object's `Image` shows `TabSprite(false)`; the owner gives the chosen tab `TabSprite(true)`.
Button& TabButton(Widget& parent, std::string name, Words words, Icon icon, Place place = {});
SpritePtr TabSprite(bool isSelected);

/// The text and the icon of any button above.
Text& CaptionOf(const Control& button);
Image& IconOf(const Control& button);

// Controls for play: see-through, so that the road shows.

/// 190 x 190 unless placed otherwise.
HoldButton& PadButton(Widget& parent, std::string name, Icon icon, Place place, std::vector<Key> keys = {});
/// 320 x 320 unless placed otherwise.
Joystick& Stick(Widget& parent, std::string name, Place place);

// Fields

/// 520 x 70, from 0 to 1.
Slider& SliderBar(Widget& parent, std::string name, Place place = {}, Color color = Theme::TEAL);
/// 520 x 44, from 0 to 1; read-only.
Slider& ProgressBar(Widget& parent, std::string name, Place place = {}, Color color = Theme::AMBER);
/// The same look, for an owner that sets a fill amount. The image's parent is the bar.
Image& FillBar(Widget& parent, std::string name, Place place = {}, Color color = Theme::TEAL);
/// A ring that fills clockwise, 160 x 160. The image's parent is the track.
Image& FillRing(Widget& parent, std::string name, Place place = {}, Color color = Theme::TEAL);
/// 132 x 72.
Toggle& Switch(Widget& parent, std::string name, Place place = {}, bool isOn = false);
/// 420 x 88.
Dropdown& DropdownBox(Widget& parent, std::string name, std::vector<std::string> options, Place place = {});
InputField& InputBox(Widget& parent, std::string name, Words placeholder, Place place = {});
/// 520 x 440.
ColorPicker& ColorPickerBox(Widget& parent, std::string name, Place place = {});

// Read-outs

/// Empty stars, each with a gold one over it named "star" + its index. Returns the gold ones; the first `lit` are
/// active.
std::vector<Ref<GameObject>> StarRow(Widget& parent, std::string name, int count, float starSize, Place place = {},
                                     int lit = 0);
/// An icon and a number on a dark pill, 290 x 76. The text is named `name`; its parent is the pill, which also has
/// "Icon".
Text& IconPill(Widget& parent, std::string name, Icon icon, Place place = {});
Text& CoinPill(Widget& parent, std::string name, Place place = At(Anchor::TOP_RIGHT, {-40, -50}));
/// A small coloured tag, 130 x 52, such as "NEW" or "x3". The text's parent is the tag, named `name`.
Text& Badge(Widget& parent, std::string name, Words words, Place place = {}, Color color = Theme::RED);

}  // namespace sky

/*
 * Builds the kit's buttons and touch controls as small widget trees under a given parent, and
 * returns the component that the caller wires up. The raised buttons start as a lip picture
 * carrying the Button, with a face laid on it that holds the words or icon; tiles and tabs use one
 * flat surface instead. Sizes of type, icon, lip and knob are worked out once from the rectangle
 * as it stands during the call. The part names "Caption" and "Icon" tie the builders to CaptionOf
 * and IconOf, which search for them.
 */
#include <algorithm>
#include <stdexcept>

#include "content/screens/kit/Kit.h"

namespace sky {
namespace {

constexpr Vec2 BUTTON_SIZE{380, 116};
constexpr Vec2 ICON_BUTTON_SIZE{116, 116};
// Equals the 4 units of ink that Theme::LipSurface leaves round its colour, so a face inset by
// this much leaves exactly the outline showing.
constexpr float OUTLINE = 4;
/// Shares of a button's height, up to that of the tallest size that still grows.
constexpr float LIP_SHARE = 0.1f, TYPE_SHARE = 0.42f, ICON_SHARE = 0.6f;
constexpr float TALLEST = 170;

Button& Surfaced(Widget& parent, std::string name, Place place, Vec2 ownSize, SpritePtr surface) {
  // A size given by the caller wins; `ownSize` only fills an empty one.
  place.sizeDelta = place.sizeDelta.value_or(ownSize);
  return Picture(parent, std::move(name), std::move(surface), place).GetObject().Add<Button>();
}

float HeightOf(const Button& button) { return std::clamp(button.GetRectTransform().Size().y, 40.0f, TALLEST); }

/// A button with an empty `face` that sinks into its lip.
Button& Chunky(Widget& parent, std::string name, const Place& place, Vec2 ownSize, Color color, float radius) {
  Button& button = Surfaced(parent, std::move(name), place, ownSize, Theme::LipSurface(color, radius));
  // At a height of 116 the lip is 11.6 and the press depth 6.96, so a pressed face still leaves
  // some lip below it.
  const float lip = HeightOf(button) * LIP_SHARE;
  const Place top = Filling({OUTLINE, OUTLINE + lip, OUTLINE, OUTLINE});
  // The radius shrinks by the inset, 30 to 26, which keeps both corners concentric.
  button.face = Picture(button.GetObject(), "Face", Theme::GlossSurface(color, radius - OUTLINE), top).GetObject();
  button.pressDepth = lip * 0.6f;
  button.pressShrink = 0.025f;
  return button;
}

/// The words, with the icon before them, centred together.
void Inscribe(Widget& face, Words words, std::optional<Icon> icon, float height) {
  const float margin = height * 0.2f;
  if (!icon) {
    Label(face, "Caption", std::move(words), Filling(Insets::Sides(margin, 0)), height * TYPE_SHARE);
    return;
  }
  const float iconSize = height * ICON_SHARE, gap = height * 0.1f;
  Widget& row = Row(face, "Content", Filling(Insets::Sides(margin, 0)), gap);
  Picture(row, "Icon", *icon, Sized(iconSize, iconSize));
  // The fitter makes the label as wide as its words, so that the row can centre icon and words as
  // one group.
  auto& fitter = Label(row, "Caption", std::move(words), {}, height * TYPE_SHARE).GetObject().Add<ContentSizeFitter>();
  fitter.fitsWidth = true;
  // Long words may take only what the icon and gap leave. On a 380 by 116 button the row is 372 -
  // 46.4 = 325.6 wide, the icon and gap take 81.2, and 244.4 remains.
  const auto limitWidth = [&fitter, &room = RectOf(row), taken = iconSize + gap] {
    fitter.maxSize.x = std::max(0.0f, room.Size().x - taken);
    fitter.SetDirty();
  };
  // The callback holds references to the fitter and the row's rectangle, so it must not run once
  // either is gone.
  RectOf(row).onSizeChanged.Subscribe(&fitter, limitWidth);
  // The subscription only reports later changes; this call sets the limit for the present width.
  limitWidth();
}

// Looks the part up by name anywhere below the button, and throws std::logic_error naming both
// when there is none, as for the icon of a button built without one.
template <class T>
T& PartOf(const Control& button, std::string_view name) {
  GameObject* part = button.GetObject().FindDeep(name);
  if (!part) throw std::logic_error(button.Describe() + " has no " + std::string(name));
  return part->Require<T>();
}

/// A dark see-through pad with a light rim.
Widget& Pad(Widget& parent, std::string name, Place place, float ownSize, float radius) {
  place.sizeDelta = place.sizeDelta.value_or(Vec2(ownSize));
  Widget& pad = Plate(parent, std::move(name), place, Theme::NAVY.WithAlpha(0.5f), radius);
  Picture(pad, "Rim", Theme::RoundedRim(radius, 6), Filling(), WHITE.WithAlpha(0.75f));
  return pad;
}

}  // namespace

Button& ColorButton(Widget& parent, std::string name, Words words, Color color, Place place, std::optional<Icon> icon) {
  Button& button = Chunky(parent, std::move(name), place, BUTTON_SIZE, color, 30);
  // The words go into the face, so they move with it on a press, but their size follows the whole
  // button's height.
  Inscribe(*button.face, std::move(words), icon, HeightOf(button));
  return button;
}

Button& PrimaryButton(Widget& parent, std::string name, Words words, Place place, std::optional<Icon> icon) {
  return ColorButton(parent, std::move(name), std::move(words), Theme::AMBER, place, icon);
}

Button& SecondaryButton(Widget& parent, std::string name, Words words, Place place, std::optional<Icon> icon) {
  return ColorButton(parent, std::move(name), std::move(words), Theme::BLUE, place, icon);
}

Button& DangerButton(Widget& parent, std::string name, Words words, Place place, std::optional<Icon> icon) {
  return ColorButton(parent, std::move(name), std::move(words), Theme::RED, place, icon);
}

Button& AdButton(Widget& parent, std::string name, Words words, Place place) {
  return ColorButton(parent, std::move(name), std::move(words), Theme::VIOLET, place, Icon::VideoAd);
}

Button& PriceButton(Widget& parent, std::string name, Words price, Place place) {
  return ColorButton(parent, std::move(name), std::move(price), Theme::GREEN, place, Icon::Coin);
}

Button& QuietButton(Widget& parent, std::string name, Words words, Place place) {
  Widget& widget = PlaceWidget(parent, std::move(name), place, {BUTTON_SIZE.x, 84});
  Label(widget, "Caption", std::move(words), Filling(), 40, Theme::MIST);
  return widget.Add<Button>();
}

Button& IconButton(Widget& parent, std::string name, Icon icon, Place place, Color color) {
  Button& button = Chunky(parent, std::move(name), place, ICON_BUTTON_SIZE, color, 30);
  // Anchors at 12% and 88% scale the icon with the face: a 116 button has a face of 108 by 96.4,
  // which gives the icon about 82 by 73.
  Picture(*button.face, "Icon", icon, {Vec2(0.12f), Vec2(0.88f), Anchor::CENTER, {}, Vec2()});
  return button;
}

Button& CloseButton(Widget& card, std::string name) {
  const Place corner = CenteredAt(Anchor::TOP_RIGHT, {-22, -18}, Vec2(96));
  Button& button = IconButton(card, std::move(name), Icon::Close, corner, Theme::RED);
  // Keeps a card that lays out its children from moving the button out of its corner.
  button.GetObject().Add<IgnoreLayout>();
  button.keys = {Key::Escape};
  return button;
}

Button& BackButton(Widget& screen, std::string name) {
  Button& button = IconButton(screen, std::move(name), Icon::Back, At(Anchor::TOP_LEFT, {40, -32}));
  button.keys = {Key::Escape};
  return button;
}

Button& TileButton(Widget& parent, std::string name, Place place, Color color) {
  return Surfaced(parent, std::move(name), place, {240, 240}, Theme::TileSurface(color));
}

Widget& SelectionRim(Widget& parent, std::string name) {
  // The rim stands 6 units outside the parent and is 9 thick, so 3 overlap its edge. Its radius of
  // 34 is the tile's 28 plus those 6.
  const Place around = Filling(Insets::All(-6));
  Widget& rim = Picture(parent, std::move(name), Theme::RoundedRim(34, 9), around, Theme::TEAL).GetObject();
  rim.Add<IgnoreLayout>();
  return rim;
}

Button& TabButton(Widget& parent, std::string name, Words words, Icon icon, Place place) {
  Button& button = Surfaced(parent, std::move(name), place, {300, 100}, TabSprite(false));
  // Lifting the content by 8 centres it on the tile's face, which sits 4 above the middle. The
  // factor 0.92 matches the 92 units left of a 100 tab.
  Inscribe(Group(button.GetObject(), "Face", Filling({.bottom = 8})), std::move(words), icon, HeightOf(button) * 0.92f);
  return button;
}

// Theme caches surfaces by colour, so repeated calls for the same state share one sprite.
SpritePtr TabSprite(bool isSelected) {
  return Theme::TileSurface(isSelected ? Theme::TEAL.Shaded(0.88f) : Theme::SLATE);
}

Text& CaptionOf(const Control& button) { return PartOf<Text>(button, "Caption"); }

Image& IconOf(const Control& button) { return PartOf<Image>(button, "Icon"); }

HoldButton& PadButton(Widget& parent, std::string name, Icon icon, Place place, std::vector<Key> keys) {
  Widget& pad = Pad(parent, std::move(name), place, 190, 56);
  Picture(pad, "Icon", icon, {Vec2(0.16f), Vec2(0.84f), Anchor::CENTER, {}, Vec2()});
  auto& button = pad.Add<HoldButton>();
  button.keys = std::move(keys);
  // The resting colour is read once, here; a tint given to the pad later is lost at the next
  // release.
  button.onHeldChanged.Subscribe(&button,
                                 [&image = pad.Require<Image>(), rest = pad.Require<Image>().GetColor()](bool isHeld) {
                                   image.SetColor(isHeld ? Theme::TEAL.WithAlpha(0.7f) : rest);
                                 });
  return button;
}

Joystick& Stick(Widget& parent, std::string name, Place place) {
  Widget& pad = Pad(parent, std::move(name), place, 320, 160);
  const float side = RectOf(pad).Size().x;
  // At a side of 320 the knob is 140.8 wide, so the radius of 70 makes it round. It travels 102.4
  // from the centre and may overlap the pad's edge by 12.8.
  Widget& knob = Plate(pad, "Knob", Sized(side * 0.44f, side * 0.44f), Theme::INK, 70);
  Picture(knob, "Face", Theme::GlossSurface(Theme::TEAL, 66), Filling(Insets::All(OUTLINE)));
  auto& stick = pad.Add<Joystick>();
  stick.knob = RectOf(knob);
  stick.radius = side * 0.32f;
  return stick;
}

}  // namespace sky

/*
 * Builds the kit's bars, switch, drop-down, text field and colour picker from dark wells, glossy
 * fills and knobs. Each builder lays out the parts, adds the component that drives them and hands
 * it references to those parts. Starting values and options are set last, because the component
 * needs its parts to show them. Rings and colour fields are painted here, and the remaining
 * surfaces come from Theme.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Painter.h"
#include "platform/core/RunLocal.h"

namespace sky {
namespace {

constexpr Vec2 BAR_SIZE{520, 44};
constexpr Vec2 BOX_SIZE{420, 88};
// Gap between a groove and its fill. A 44-high bar leaves a fill of 34, whose radius of 17 gives
// it round ends.
constexpr float BAR_RIM = 5;
// Has to exceed the order of the other canvases, or an open list would be drawn behind them.
constexpr int OPEN_LIST_SORT_ORDER = 30000;

/// The dark groove of a bar or a field.
Widget& Well(Widget& parent, std::string name, Place place, Vec2 ownSize, float radius) {
  place.sizeDelta = place.sizeDelta.value_or(ownSize);
  Widget& well = Plate(parent, std::move(name), place, Theme::INK, radius);
  // Of the rim's 3 units, 2 lie outside the groove and 1 covers its edge.
  Picture(well, "Rim", Theme::RoundedRim(radius, 3), Filling(Insets::All(-2)), Theme::SLATE);
  return well;
}

Image& BarFill(Widget& parent, Place place, Color color) {
  return Picture(parent, "Fill", Theme::GlossSurface(color, 17), place);
}

/// A fill whose right anchor a slider moves.
RectTransform& AnchoredFill(Widget& well, Color color) {
  // The slider moves the fill's anchor within FillArea and not within the well, so even a full bar
  // keeps its 5-unit gap at the end.
  return BarFill(Group(well, "FillArea", Filling(Insets::All(BAR_RIM))), Filling(), color).GetRectTransform();
}

Widget& Knob(Widget& parent, Place place, Color color = Color::Hex(0xEEF4FF)) {
  Widget& knob = Picture(parent, "Knob", Theme::LipSurface(color, 32), place).GetObject();
  // The lower inset of 8 against 4 elsewhere lets the lip show beneath the face.
  Picture(knob, "Face", Theme::GlossSurface(color, 28), Filling({4, 8, 4, 4}));
  return knob;
}

/// A slider whose knob runs the length of `widget`.
Slider& AddSlider(Widget& widget) {
  auto& slider = widget.Add<Slider>();
  // The area is inset by 28 and half a knob is 32, so at either end the knob reaches 4 units past
  // the widget.
  slider.handle = RectOf(Knob(Group(widget, "KnobArea", Filling(Insets::Sides(28, 0))), Sized(64, 68)));
  return slider;
}

// The ring covers radii 60 to 76 and its track 56.5 to 79.5, which leaves a 3.5-unit border on
// both sides and still fits the 80-unit half sprite. Both are white so that the image's colour
// tints them.
struct Sprites {
  SpritePtr ring =
      Painter::MakeSprite(Vec2(160), [](Painter& p) { p.Fill(Shape::Circle(Vec2(80), 68).Edge(16), WHITE); });
  SpritePtr ringTrack =
      Painter::MakeSprite(Vec2(160), [](Painter& p) { p.Fill(Shape::Circle(Vec2(80), 68).Edge(23), WHITE); });
  SpritePtr hues = Painter::MakeSprite({480, 36}, [](Painter& p) {
    // The hues start 22 units in to match the knob's travel. On a 520-wide picker the sprite is
    // stretched to 510 and begins at 5, so 22 lands near 28, where the KnobArea starts.
    p.Shade(Shape::Box({}, {480, 36}, 18), [](Vec2 point) { return FromHsv(InverseLerp(22, 458, point.x), 1, 1); });
  });
  /// Laid over a pure hue, it whitens it to the left and blackens it downward.
  SpritePtr shades = Painter::MakeSprite(Vec2(32), [](Painter& p) {
    // Grown past the sprite so that its soft edge falls outside and the border pixels get full
    // colour.
    const Shape all = Shape::Box({}, Vec2(32)).Grown(8);
    p.Shade(all, [](Vec2 point) { return WHITE.WithAlpha(1 - point.x / 32); });
    // Black goes on after white, so the whole bottom edge is black while the top left stays white
    // and the top right clear.
    p.Shade(all, [](Vec2 point) { return BLACK.WithAlpha(1 - point.y / 32); });
  });
};

RunLocal<Sprites> sprites;

/// Hangs a drop-down's list under its box, or stands it on top where the screen has no room below.
class ListPlacer final : public WidgetComponent {
  // Decided each time the panel is enabled. With Y up, the parent's lower edge is the room beneath
  // it: 300 against a list 390 high gives side 1, so the list's bottom meets the box's top. With
  // 500 the side is 0 and its top meets the box's bottom.
  void OnEnable() override {
    RectTransform& rect = GetRectTransform();
    const float side = rect.ParentRect()->ScreenBounds().position.y < rect.ScreenBounds().size.y ? 1 : 0;
    rect.SetAnchors({0, side}, {1, side});
    rect.SetPivot({0.5f, 1 - side});
  }
};

void BuildOption(GameObject& item) {
  RectOf(item).SetSize({BOX_SIZE.x, 76});
  item.Add<Image>().SetSprite(Theme::TileSurface());
  item.Add<Button>();
  // The 8 units below raise the caption to the centre of the tile's face, above its darker lower
  // edge.
  Label(item, "Caption", "", Filling({24, 8, 24, 0}), 36);
}

}  // namespace

Slider& SliderBar(Widget& parent, std::string name, Place place, Color color) {
  Widget& widget = PlaceWidget(parent, std::move(name), place, {BAR_SIZE.x, 70});
  RectTransform& fill = AnchoredFill(Well(widget, "Track", Across(Anchor::CENTER, 0, 38, 8), {}, 19), color);
  Slider& slider = AddSlider(widget);
  slider.fill = fill;
  // Comes after fill and handle are assigned, so that both start at the empty end.
  slider.SetValueWithoutNotify(0);
  return slider;
}

Slider& ProgressBar(Widget& parent, std::string name, Place place, Color color) {
  Widget& well = Well(parent, std::move(name), place, BAR_SIZE, 22);
  auto& slider = well.Add<Slider>();
  slider.isReadOnly = true;
  slider.fill = AnchoredFill(well, color);
  slider.SetValueWithoutNotify(0);
  return slider;
}

Image& FillBar(Widget& parent, std::string name, Place place, Color color) {
  // The well takes the name with "Bar" added and the fill gets the plain name, so a search for
  // that name finds the image to drive. `name` must still be whole here; it is moved on the next
  // line.
  Image& fill = BarFill(Well(parent, name + "Bar", place, BAR_SIZE, 22), Filling(Insets::All(BAR_RIM)), color);
  fill.GetObject().name = std::move(name);
  fill.type = ImageType::FilledHorizontal;
  return fill;
}

Image& FillRing(Widget& parent, std::string name, Place place, Color color) {
  // Named like FillBar: the plain name belongs to the fill, which lies on the track and shares its
  // rectangle.
  Widget& track = Picture(parent, name + "Track", sprites->ringTrack, place, Theme::INK).GetObject();
  Image& fill = Picture(track, std::move(name), sprites->ring, Filling(), color);
  fill.type = ImageType::FilledRadial;
  return fill;
}

Toggle& Switch(Widget& parent, std::string name, Place place, bool isOn) {
  Widget& well = Well(parent, std::move(name), place, {132, 72}, 36);
  auto& toggle = well.Add<Toggle>();
  toggle.pressShrink = 0.04f;
  toggle.onLook = Picture(well, "On", Theme::GlossSurface(Theme::TEAL, 31), Filling(Insets::All(BAR_RIM))).GetObject();
  // This knob is a child of the lit fill, so the two show and hide together. The off state needs
  // only a knob, as the bare well is its background.
  Knob(*toggle.onLook, At(Anchor::RIGHT, {3, 0}, Vec2(66, 68)));
  toggle.offLook = Knob(well, At(Anchor::LEFT, {2, 0}, Vec2(66, 68)), Color::Hex(0x8497BD));
  toggle.SetIsOnWithoutNotify(isOn);
  return toggle;
}

Dropdown& DropdownBox(Widget& parent, std::string name, std::vector<std::string> options, Place place) {
  place.sizeDelta = place.sizeDelta.value_or(BOX_SIZE);
  Widget& box = Picture(parent, std::move(name), Theme::TileSurface(), place).GetObject();
  auto& dropdown = box.Add<Dropdown>();
  // The right inset of 80 keeps words clear of the arrow, which is 48 wide and 22 from the edge.
  dropdown.caption = Label(box, "Caption", "", Filling({28, 8, 80, 0}), 38, WHITE, Anchor::LEFT);
  Picture(box, "Icon", Icon::ArrowDown, At(Anchor::RIGHT, {-22, 4}, Vec2(48)));

  // A canvas of its own lifts the open list over everything, and a tap beside it closes it.
  Widget& list = Group(box, "List");
  // Switched off before anything is added, so the parts inside stay asleep, and ListPlacer first
  // measures when the list is opened.
  list.SetActive(false);
  list.Add<Canvas>().sortOrder = OPEN_LIST_SORT_ORDER;
  // Added before the panel and so beneath it: taps on the panel do not reach it, and Escape acts
  // like a tap beside the list.
  auto& beside = Backdrop(list, CLEAR).GetObject().Add<Button>();
  beside.keys = {Key::Escape};
  beside.onClick.Subscribe(&dropdown, &Dropdown::Close);
  Widget& panel = Card(list, "Panel", {Anchor::BOTTOM_LEFT, Anchor::BOTTOM_RIGHT, Anchor::TOP, {}, Vec2(0, 390)});
  panel.Add<ListPlacer>();
  dropdown.itemContainer = ScrollColumn(panel, "Options", Filling({4, 16, 4, 10}), 8);
  dropdown.itemContainer->Require<LayoutGroup>().stretchesAcross = true;
  dropdown.itemTemplate = {"option", BuildOption};
  dropdown.list = list;
  // Last, once the caption, container and template are in place.
  dropdown.SetOptions(std::move(options));
  return dropdown;
}

InputField& InputBox(Widget& parent, std::string name, Words placeholder, Place place) {
  Widget& well = Well(parent, std::move(name), place, BOX_SIZE, 24);
  // Placeholder and typed words share one inset, so the text does not jump sideways when one
  // replaces the other.
  const Place inside = Filling(Insets::Sides(26, 6));
  auto& field = well.Add<InputField>();
  field.placeholder =
      Paragraph(well, "Placeholder", std::move(placeholder), inside, 36, Theme::MIST.WithAlpha(0.55f), Anchor::LEFT)
          .GetObject();
  field.label = Paragraph(well, "Caption", "", inside, 38, WHITE, Anchor::LEFT);
  field.label->EditStyle().wraps = false;
  return field;
}

ColorPicker& ColorPickerBox(Widget& parent, std::string name, Place place) {
  Widget& box = PlaceWidget(parent, std::move(name), place, {520, 440});
  // The 94 units below hold the 70-high hue bar and a gap of 24.
  Widget& frame = Well(box, "Frame", Filling({.bottom = 94}), {}, 18);
  // Without a sprite this is a plain rectangle for the pure hue; the Shades laid over it add white
  // and black.
  Image& hueImage = Picture(frame, "shadeArea", nullptr, Filling(Insets::All(10)));
  Widget& square = hueImage.GetObject();
  Picture(square, "Shades", sprites->shades, Filling()).preserveAspect = false;
  // Three nested discs: each radius is half its side, 30 of 60, 26 of 52 and 20 of 40, giving a
  // dark outline, a white ring and the colour itself.
  Widget& handle = Plate(square, "Handle", Sized(60, 60), Theme::INK, 30);
  Plate(handle, "Rim", Filling(Insets::All(4)), WHITE, 26);
  Image& preview = Plate(handle, "Preview", Filling(Insets::All(10)), WHITE, 20).Require<Image>();

  Widget& hueBar = PlaceWidget(box, "hueSlider", Across(Anchor::BOTTOM, 0, 70), {});
  Widget& track = Well(hueBar, "Track", Across(Anchor::CENTER, 0, 46), {}, 23);
  Picture(track, "Hues", sprites->hues, Filling(Insets::All(BAR_RIM))).preserveAspect = false;

  // Under a live parent the picker would wake before it has its parts.
  box.SetActive(false);
  auto& picker = box.Add<ColorPicker>();
  picker.hueSlider = AddSlider(hueBar);
  picker.shadeArea = square.Add<DragArea>();
  picker.shadeHandle = RectOf(handle);
  picker.hueImage = hueImage;
  picker.preview = preview;
  box.SetActive(true);
  return picker;
}

}  // namespace sky

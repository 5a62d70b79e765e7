/*
 * Turns short descriptions of parts into finished widgets under a given parent. A Place is first
 * made by At, Filling or their kin, then PlaceWidget creates the child and applies it; except for
 * ScreenCanvas, the builders here go through it, directly or by way of Picture, Plate or Group.
 * Components are added on top, and a reference to the chief one goes back to the caller for
 * further setup. No state is kept between calls, but the order of calls matters, since later
 * siblings are drawn over earlier ones.
 */
#include "content/screens/kit/Kit.h"

#include "framework/UIAnim.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"

// Placing, containers, text and read-outs. The buttons are in KitButtons.cpp and the fields in KitFields.cpp.

namespace sky {
namespace {

/// Larger than any canvas, from wherever on it the parent is.
constexpr float BACKDROP_SIDE = 12000;
/// Room inside a list's window for the shadows and rims of its items.
constexpr float LIST_PADDING = 18;

class Spinner final : public Component {
  static constexpr float DEGREES_PER_SECOND = -14;

  void Update() override {
    // The angle comes from the clock rather than from adding up steps, so it doesn't depend on
    // frame rate and instances turn in step. Unscaled time keeps it turning while the game is
    // paused. At 14 degrees a second one turn takes about 26 seconds.
    GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(Time::UnscaledNow()) * DEGREES_PER_SECOND});
  }
};

UIAnim& AddFade(Widget& panel, NavigationType navigation) {
  auto& anim = panel.Add<UIAnim>();
  anim.navigation = navigation;
  anim.animationIn = AnimType::FadeIn;
  anim.animationOut = AnimType::FadeOut;
  anim.positionStart = anim.positionOut = MovePosition::ParentPosition;
  // The group lets one alpha fade the panel with all its children. An existing one is reused.
  anim.canvasGroup = panel.GetOrAdd<CanvasGroup>();
  return anim;
}

LayoutGroup& AddLayout(Widget& widget, LayoutKind kind, float spacing, Vec2 alignment, bool fitsWidth,
                       bool fitsHeight) {
  auto& group = widget.Add<LayoutGroup>();
  group.kind = kind;
  group.spacing = Vec2(spacing);
  group.alignment = alignment;
  // Without a fitter the widget keeps the size it was placed with, and the items are aligned
  // inside that.
  if (fitsWidth || fitsHeight) {
    auto& fitter = widget.Add<ContentSizeFitter>();
    fitter.fitsWidth = fitsWidth;
    fitter.fitsHeight = fitsHeight;
  }
  return group;
}

// A place with no size starts at zero and is fitted to its children both ways. Any given size,
// including the one from Filling, turns the fitting off.
Widget& Stack(Widget& parent, std::string name, const Place& place, LayoutKind kind, float spacing, Vec2 alignment) {
  Widget& stack = PlaceWidget(parent, std::move(name), place, {});
  AddLayout(stack, kind, spacing, alignment, !place.sizeDelta, !place.sizeDelta);
  return stack;
}

// Builds two levels: a fixed window with the ScrollList, and the content that moves inside it. The
// content is stretched across the window and fitted only along the scrolling direction, so its
// length follows the items. Its pivot is on the starting edge, so a growing column extends
// downwards and its top stays put.
Widget& Scrolling(Widget& parent, std::string name, const Place& place, LayoutKind kind, float spacing) {
  const bool isRow = kind == LayoutKind::Row;
  auto& list = PlaceWidget(parent, name + "List", place, {800, 500}).Add<ScrollList>();
  const Place edge = isRow ? Place{Anchor::BOTTOM_LEFT, Anchor::TOP_LEFT, Anchor::LEFT}
                           : Place{Anchor::TOP_LEFT, Anchor::TOP_RIGHT, Anchor::TOP};
  Widget& content = PlaceWidget(list.GetObject(), std::move(name), edge, {});
  AddLayout(content, kind, spacing, edge.pivot, isRow, !isRow).padding = Insets::All(LIST_PADDING);
  list.isHorizontal = isRow;
  list.content = RectOf(content);
  return content;
}

Text& AddText(Widget& widget, const Words& words, const TextStyle& style, Color color) {
  auto& text = widget.Add<Text>();
  text.SetStyle(style);
  text.SetColor(color);
  // An empty key gets no LocalizedText, so a read-out whose text the owner sets later, such as the
  // one in IconPill, isn't bound to a translation.
  if (words.isKey && !words.text.empty()) {
    widget.Add<LocalizedText>(words.text);
  } else {
    text.SetText(words.text);
  }
  return text;
}

}  // namespace

Place At(Vec2 anchor, Vec2 position, std::optional<Vec2> size) { return {anchor, anchor, anchor, position, size}; }

Place CenteredAt(Vec2 anchor, Vec2 position, std::optional<Vec2> size) {
  return {anchor, anchor, Anchor::CENTER, position, size};
}

Place Sized(float width, float height) { return {.sizeDelta = Vec2(width, height)}; }

// The anchors span the parent, so the size is a difference from the parent's and the position
// moves the middle by half the imbalance of the insets. With 80 on the left and 20 on the right,
// the width is the parent's less 100 and the middle shifts right by 80 - 50 = 30.
Place Filling(Insets insets) {
  return {Anchor::BOTTOM_LEFT, Anchor::TOP_RIGHT, Anchor::CENTER, insets.Min() - insets.Total() / 2.0f,
          -insets.Total()};
}

Place Across(Vec2 anchor, float y, float height, float margin) {
  // The X anchors span the parent, so the width is relative and the height absolute: a margin of
  // 40 in a parent 900 wide gives 820.
  return {{0, anchor.y}, {1, anchor.y}, {0.5f, anchor.y}, {0, y}, Vec2(-2 * margin, height)};
}

Widget& PlaceWidget(Widget& parent, std::string name, const Place& place, Vec2 ownSize) {
  Widget& widget = CreateWidget(parent, std::move(name), place.sizeDelta.value_or(ownSize));
  RectTransform& rect = RectOf(widget);
  rect.SetAnchors(place.anchorMin, place.anchorMax);
  rect.SetPivot(place.pivot);
  rect.SetAnchoredPosition(place.position);
  return widget;
}

// Both constructors of Words mark the text as a key, so the flag is cleared afterwards.
Words Literal(std::string text) {
  Words words(std::move(text));
  words.isKey = false;
  return words;
}

Widget& ScreenCanvas(GameObject& parent, std::string name, int sortOrder) {
  Widget& root = parent.CreateChild(std::move(name));
  root.Add<CanvasScaler>();
  root.Add<Canvas>().sortOrder = sortOrder;
  return root;
}

Widget& Group(Widget& parent, std::string name, Place place) {
  return PlaceWidget(parent, std::move(name), place, {100, 100});
}

Widget& Screen(Widget& parent, std::string name) {
  Widget& screen = Group(parent, std::move(name));
  AddFade(screen, NavigationType::Screen);
  return screen;
}

Widget& Popup(Widget& parent, std::string name, Vec2 size) {
  Widget& popup = Group(parent, std::move(name), Sized(size.x, size.y));
  // Goes in before the card, which would otherwise be dimmed and covered by it.
  Backdrop(popup);
  // IgnoreLayout keeps the card filling the popup even if the popup itself is given a layout group
  // for its contents.
  Card(popup, "Card", Filling()).Add<IgnoreLayout>();
  AddFade(popup, NavigationType::Popup).onShowStart.Subscribe(&popup, [&transform = popup.GetTransform()] {
    // A pop still running from an earlier showing would go on driving the scale against the new
    // one. The backdrop is a child and shrinks too, but at 0.8 it still spans 9600 units.
    Tweens::Kill(transform);
    transform.SetLocalScale(Vec3(0.8f));
    Tweens::Scale(transform, 1, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
  });
  return popup;
}

Image& Backdrop(Widget& parent, Color color) {
  Image& image = Picture(parent, "Backdrop", nullptr, Sized(BACKDROP_SIDE, BACKDROP_SIDE), color);
  image.takesTaps = true;
  image.GetObject().Add<IgnoreLayout>();
  return image;
}

Widget& Card(Widget& parent, std::string name, Place place, Color color) {
  Image& image =
      Picture(parent, std::move(name), Theme::CardSurface(color.WithAlpha(1)), place, WHITE.WithAlpha(color.a));
  image.takesTaps = true;
  return image.GetObject();
}

Widget& Plate(Widget& parent, std::string name, Place place, Color color, float radius) {
  return Picture(parent, std::move(name), Theme::Rounded(radius), place, color).GetObject();
}

Widget& Row(Widget& parent, std::string name, Place place, float spacing, Vec2 alignment) {
  return Stack(parent, std::move(name), place, LayoutKind::Row, spacing, alignment);
}

Widget& Column(Widget& parent, std::string name, Place place, float spacing, Vec2 alignment) {
  return Stack(parent, std::move(name), place, LayoutKind::Column, spacing, alignment);
}

Widget& Grid(Widget& parent, std::string name, Place place, int columns, Vec2 cellSize, float spacing) {
  Widget& grid = Stack(parent, std::move(name), place, LayoutKind::Grid, spacing, Anchor::CENTER);
  // Stack has already added the LayoutGroup that Require looks up here.
  grid.Require<LayoutGroup>().columns = columns;
  grid.Require<LayoutGroup>().cellSize = cellSize;
  return grid;
}

Widget& ScrollColumn(Widget& parent, std::string name, Place place, float spacing) {
  return Scrolling(parent, std::move(name), place, LayoutKind::Column, spacing);
}

Widget& ScrollGrid(Widget& parent, std::string name, Place place, Vec2 cellSize, float spacing) {
  Widget& content = Scrolling(parent, std::move(name), place, LayoutKind::Grid, spacing);
  content.Require<LayoutGroup>().cellSize = cellSize;
  return content;
}

Text& Title(Widget& card, Words words, Color color) {
  // Spans the middle 70% of the card's width, 630 units on a card of 900. Being 112 high and
  // centred 6 above the edge, it rises 62 units over the card.
  const Place overEdge{{0.15f, 1}, {0.85f, 1}, Anchor::CENTER, {0, 6}, Vec2(0, 112)};
  Widget& ribbon = Picture(card, "Title", Theme::LipSurface(color, 40), overEdge).GetObject();
  ribbon.Add<IgnoreLayout>();
  Widget& face = Picture(ribbon, "Face", Theme::GlossSurface(color, 36), Filling({4, 12, 4, 4})).GetObject();
  return Label(face, "titleText", std::move(words), Filling(Insets::Sides(36, 8)), 58);
}

Text& ScreenTitle(Widget& screen, Words words) {
  return Label(screen, "titleText", std::move(words), At(Anchor::TOP_LEFT, {186, -32}, Vec2(820, 108)), 72, WHITE,
               Anchor::LEFT);
}

Text& Label(Widget& parent, std::string name, Words words, Place place, float size, Color color, Vec2 alignment) {
  Widget& widget = PlaceWidget(parent, std::move(name), place, {400, size * 1.3f});
  return AddText(widget, words, Theme::Heavy(size, alignment), color);
}

Text& Paragraph(Widget& parent, std::string name, Words words, Place place, float size, Color color, Vec2 alignment) {
  Widget& widget = PlaceWidget(parent, std::move(name), place, {700, size * 4});
  return AddText(widget, words, Theme::Body(size, alignment), color);
}

Image& Picture(Widget& parent, std::string name, SpritePtr sprite, Place place, Color color) {
  // The size is read here, before the sprite is moved away below. A null sprite gets 100 x 100.
  auto& image = PlaceWidget(parent, std::move(name), place, sprite ? sprite->size : Vec2(100)).Add<Image>();
  image.SetSprite(std::move(sprite));
  image.SetColor(color);
  image.preserveAspect = true;
  return image;
}

Image& Picture(Widget& parent, std::string name, Icon icon, Place place, Color color) {
  // Filled in before passing on, or the icon would take the size of its sprite.
  place.sizeDelta = place.sizeDelta.value_or(Vec2(80));
  return Picture(parent, std::move(name), IconSprite(icon), place, color);
}

Widget& Sunburst(Widget& parent, Place place, Color color) {
  Widget& sunburst = PlaceWidget(parent, "Sunburst", place, {600, 600});
  // Only the inner picture spins. The returned parent stays upright, so things added to it don't
  // turn with the rays.
  Picture(sunburst, "Rays", Theme::Rays(), Filling(), color).GetObject().Add<Spinner>();
  return sunburst;
}

std::vector<Ref<GameObject>> StarRow(Widget& parent, std::string name, int count, float starSize, Place place,
                                     int lit) {
  const float pitch = starSize * 1.02f;
  Widget& row = PlaceWidget(parent, std::move(name), place, {pitch * count, starSize});
  std::vector<Ref<GameObject>> stars;
  for (int i = 0; i < count; ++i) {
    // Centres the row on its middle: three stars of 100 have a pitch of 102 and lie at -102, 0 and
    // 102.
    const Place slot = At(Anchor::CENTER, {(i - (count - 1) / 2.0f) * pitch, 0}, Vec2(starSize));
    Widget& socket = Picture(row, "socket" + std::to_string(i), Icon::StarEmpty, slot).GetObject();
    // The gold star is a child of its socket, so switching it off uncovers the empty one. A `lit`
    // of `count` or more lights the whole row.
    stars.push_back(Picture(socket, "star" + std::to_string(i), Icon::Star, Filling()).GetObject());
    stars.back()->SetActive(i < lit);
  }
  return stars;
}

Text& IconPill(Widget& parent, std::string name, Icon icon, Place place) {
  place.sizeDelta = place.sizeDelta.value_or(Vec2(290, 76));
  Widget& pill = Plate(parent, name + "Pill", place, Theme::INK.WithAlpha(0.78f), 38);
  // Measured from the placed pill, so the icon, insets and type scale with its height. At 76 the
  // icon is 95 across, centred about 32 from the left edge, so it overhangs the pill and ends near
  // 79; the text starts just after, at about 84.
  const float height = RectOf(pill).Size().y;
  Picture(pill, "Rim", Theme::RoundedRim(38, 3), Filling(), WHITE.WithAlpha(0.22f));
  Picture(pill, "Icon", icon, CenteredAt(Anchor::LEFT, {height * 0.42f, 0}, Vec2(height * 1.25f)));
  return Label(pill, std::move(name), "", Filling({height * 1.1f, 0, height * 0.35f, 0}), height * 0.58f);
}

Text& CoinPill(Widget& parent, std::string name, Place place) {
  return IconPill(parent, std::move(name), Icon::Coin, place);
}

Text& Badge(Widget& parent, std::string name, Words words, Place place, Color color) {
  place.sizeDelta = place.sizeDelta.value_or(Vec2(130, 52));
  Widget& tag = Plate(parent, std::move(name), place, Theme::INK, 22);
  // The inset leaves the dark plate showing as an outline. The face's radius is smaller by the
  // same 4 units, which keeps the corners parallel.
  Picture(tag, "Face", Theme::GlossSurface(color, 18), Filling({4, 5, 4, 4}));
  return Label(tag, "badgeText", std::move(words), Filling(Insets::Sides(12, 2)), RectOf(tag).Size().y * 0.56f);
}

}  // namespace sky

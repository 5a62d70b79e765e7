/*
 * Builds the ribbons, halos, mission rows and bare overlays that the result, pause and prize
 * screens are put together from, and the motion that livens them. PopIn and Confetti start over in
 * OnEnable, so hiding a widget and showing it again replays them. PopIn and Breath both write the
 * local scale of their own widget, so they belong on different ones, such as a stage and a picture
 * inside it.
 */
#include "content/screens/results/Festive.h"

#include <cmath>

#include "content/screens/kit/Painter.h"
#include "framework/UIAnim.h"
#include "platform/tween/Tween.h"

namespace sky {
namespace {

class PopIn final : public Component {
  void OnEnable() override {
    // A widget shown again within 0.3 seconds still has its last tween running, which would fight
    // the new one over the scale.
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(Vec3(0.5f));
    Tweens::Scale(GetTransform(), 1, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
  }
};

class Breath final : public Component {
  void Update() override {
    // The scale swings between 0.965 and 1.035, about once in 1.6 seconds.
    GetTransform().SetLocalScale(Vec3(1 + 0.035f * static_cast<float>(std::sin(Time::UnscaledNow() * 4))));
  }
};

/// Moves its children. They follow game time, so that a shower is not spent behind an ad.
class Confetti final : public Component {
 public:
  static constexpr int PIECES = 70;

 private:
  // The latest start, just under 3 seconds, plus the slowest fall, 4 seconds: by then the last
  // piece is down.
  static constexpr float SECONDS = 7;

  /// Evenly spread from 0 to 1 over the pieces, and unrelated from one `stride` to another.
  static float Spread(int piece, float stride) { return std::fmod(piece * stride, 1.0f); }

  void OnEnable() override {
    age = 0;
    Arrange();
  }

  void Update() override {
    // Tested before the age grows, so the frame that passes the limit still arranges the pieces
    // and hides the last of them.
    if (age > SECONDS) return;
    age += Time::Delta();
    Arrange();
  }

  void Arrange() {
    const Vec2 area = RectOf(*this).Size();
    for (int i = 0; i < PIECES; ++i) {
      const float fallSeconds = Lerp(2.4f, 4.0f, Spread(i, 0.7549f));
      // Below 0 the piece still waits, from 1 on it is down. Piece 1 waits 3 * 0.5698 = 1.71
      // seconds, then falls for 3.61.
      const float fallen = (age - 3 * Spread(i, 0.5698f)) / fallSeconds;
      GameObject& piece = *GetObject().Children()[i];
      piece.SetActive(fallen > 0 && fallen < 1);
      if (!piece.IsActiveSelf()) continue;
      const float phase = age * Lerp(3.0f, 7.0f, Spread(i, 0.4142f)) + i;
      const float x = (Spread(i, 0.618f) - 0.5f) * area.x + 40 * std::sin(phase * 0.6f);
      RectOf(piece).SetAnchoredPosition({x, Lerp(0.52f, -0.72f, fallen) * area.y});
      piece.GetTransform().SetLocalEulerAngles({0, 0, phase * 30});
      // The height runs between 0.2 and 1, which looks like paper tumbling.
      piece.GetTransform().SetLocalScale({1, 0.6f + 0.4f * std::cos(phase * 1.7f), 1});
    }
  }

  float age = 0;
};

void PaintRibbon(Painter& paint, Color color) {
  const float width = RIBBON_SIZE.x;
  // Mirrors a shape about the middle, so that the left end alone has to be drawn.
  const auto bothEnds = [width](const Shape& left) { return left | left.Flipped(width / 2); };
  const Shape tails = bothEnds(Shape::Polygon({{10, 14}, {140, 14}, {140, 104}, {10, 104}, {44, 59}}).Grown(2));
  const Shape folds = bothEnds(Shape::Polygon({{92, 40}, {141, 13}, {141, 40}}));
  const Shape band = Shape::Box({86, 36}, {width - 86, 142}, 14);
  // Later fills cover earlier ones: the tails lie at the back, the folds over them, and the band
  // hides the inner ends of both.
  paint.Fill(tails.Grown(5), Theme::INK);
  paint.Fill(tails, color.Shaded(0.8f), color.Shaded(0.62f));
  paint.Fill(folds, color.Shaded(0.35f));
  paint.Fill(band.Grown(5), Theme::INK);
  paint.Fill(band, Lerp(color, WHITE, 0.22f), color.Shaded(0.88f));
  paint.Fill(band.Grown(-10).Edge(3), WHITE.WithAlpha(0.4f));
}

}  // namespace

Widget& Overlay(Widget& parent, std::string name, float dim) {
  Widget& panel = Screen(parent, std::move(name));
  panel.Require<UIAnim>().navigation = NavigationType::None;
  Backdrop(panel, Theme::INK.WithAlpha(dim));
  return panel;
}

Widget& OverlayCard(Widget& parent, std::string name, Vec2 size) {
  Widget& card = Popup(parent, std::move(name), size);
  card.Require<UIAnim>().navigation = NavigationType::None;
  return card;
}

Widget& Ribbon(Widget& parent, std::string name, Words words, Color color, Place place) {
  const SpritePtr cloth = Painter::MakeSprite(RIBBON_SIZE, [color](Painter& paint) { PaintRibbon(paint, color); });
  Widget& ribbon = Picture(parent, std::move(name), cloth, place).GetObject();
  Label(ribbon, "titleText", std::move(words), Filling({120, 44, 120, 14}), 64);
  return ribbon;
}

Widget& ConfettiShower(Widget& parent) {
  constexpr Color COLORS[] = {Theme::AMBER, Theme::TEAL, Theme::RED, Theme::BLUE, WHITE, Theme::VIOLET, Theme::GREEN};
  Widget& shower = Group(parent, "Confetti");
  for (int i = 0; i < Confetti::PIECES; ++i) {
    Plate(shower, "piece", Sized(18 + i % 3 * 5, 16), COLORS[i % std::size(COLORS)], 4).SetActive(false);
  }
  // Added after the pieces, because Arrange indexes the first PIECES children without a check.
  shower.Add<Confetti>();
  return shower;
}

void Halo(Widget& parent, Place place, Color color) {
  Widget& rays = Sunburst(parent, place, color.WithAlpha(0.75f));
  // Anchored to the middle 70% of the rays, so a halo of 520 gets a glow of 364.
  Picture(rays, "Glow", Theme::Glow(), {Vec2(0.15f), Vec2(0.85f), Anchor::CENTER, {}, Vec2()}, color.WithAlpha(0.7f));
}

void PopsIn(Widget& widget) { widget.Add<PopIn>(); }

void Breathes(Widget& widget) { widget.Add<Breath>(); }

Button& OnEscape(Button& button) {
  button.keys = {Key::Escape};
  return button;
}

MissionRow AddMissionRow(Widget& parent, std::string name, Place place, Color color) {
  Widget& plate = Plate(parent, name + "Row", place, color, 20);
  // Read once, so `place` must already give the plate its height. A height of 68 starts the line
  // at 96, in type of about 37.
  const float height = RectOf(plate).Size().y;
  const Ref<GameObject> star = StarRow(plate, "Star", 1, height, At(Anchor::LEFT, {12, 0})).front();
  const Place beside = Filling({height + 28, 0, 20, 0});
  return {star, Label(plate, std::move(name), "", beside, height * 0.54f, WHITE, Anchor::LEFT)};
}

}  // namespace sky

/*
 * Builds the title picture and a plain cloudy sky from shapes painted in code and a picture taken
 * of a car model. Layers are added back to front, so the order of the calls decides what covers
 * what. The clouds of one picture share a sprite, and endless tweens on unscaled time move them
 * and the car. The sky's layers serve both pictures, while the ramp, the car and the name belong
 * to the title.
 */
#include "content/screens/TitleArt.h"

#include <cmath>

#include "content/models/CarModels.h"
#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Painter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPicture.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/WidgetTweens.h"

namespace sky {
namespace {

constexpr Color ZENITH = Color::Hex(0x1560D8);
constexpr Color HORIZON = Color::Hex(0x9BE3FF);
constexpr Color CLOUD_SHADE = Color::Hex(0xC6E0FA);
// Used for the dimensions as well as the model, which must agree for the wheels to fit.
constexpr int HERO_CAR = 1;
constexpr float CLIMB = 17;  // degrees, of the ramp's lip and of the car

SpritePtr CloudSprite() {
  // The height is 0.45 of the width, the same ratio that AddCloud uses for its frame. Change both
  // together.
  return Painter::MakeSprite({400, 180}, [](Painter& painter) {
    const Shape cloud = Shape::Box({10, 6}, {390, 76}, 35) | Shape::Circle({105, 80}, 55) |
                        Shape::Circle({200, 98}, 76) | Shape::Circle({295, 72}, 50);
    painter.Fill(cloud, WHITE, CLOUD_SHADE);
  });
}

SpritePtr RampSprite() {
  return Painter::MakeSprite({900, 560}, [](Painter& painter) {
    // A parabola that falls from the left edge and rises to the lip.
    const auto deck = [](float x) { return Vec2(x, 290 + 0.00062f * (x - 590) * (x - 590)); };
    std::vector<Vec2> path;
    // Sixteen points, the last exactly on the lip at 860. The final piece rises about 17.9 over
    // 60, close to 17 degrees, so a change to the curve calls for a new CLIMB.
    for (float x = -40; x <= 860; x += 60) path.push_back(deck(x));

    const Color steel = Color::Hex(0x3F6FC0);
    // Posts stand at 110, 340, 570 and 800. The last has no neighbour to the right, so the loop
    // ends before drawing a brace for it.
    for (float x = 110; x < 860; x += 230) {
      const Vec2 top = deck(x);
      painter.Fill(Shape::Line({top, {x, -20}}, 26), steel, HORIZON);
      if (x + 230 > 860) break;
      const Shape brace = Shape::Line({{x, 250}, {x + 230, 60}}, 10) | Shape::Line({{x, 60}, {x + 230, 250}}, 10);
      painter.Fill(brace, steel, HORIZON);
    }
    // The path is drawn twice: 72 wide in ink and then 58 wide, which leaves an outline of 7 on
    // both sides.
    painter.Fill(Shape::Line(path, 72), Theme::INK);
    painter.Fill(Shape::Line(path, 58), Theme::SLATE, Theme::NAVY);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      const Vec2 rise(0, 19);
      painter.Fill(Shape::Line({path[i] + rise, path[i + 1] + rise}, 18), i % 2 ? WHITE : Theme::RED);
      const Vec2 middle = (path[i] + path[i + 1]) * 0.5f - Vec2(0, 9);
      // Points along the deck with a length of 7. On a level piece the chevron runs through (-7,
      // 9.8), (7, 0) and (-7, -9.8) about its middle, so it points towards the lip.
      const Vec2 along = glm::normalize(path[i + 1] - path[i]) * 7.0f;
      const Vec2 across(-along.y * 1.4f, along.x * 1.4f);
      painter.Fill(Shape::Line({middle - along + across, middle + along, middle - along - across}, 6), Theme::AMBER);
    }
  });
}

SpritePtr HeroCarSprite() {
  // 768 x 448 has the same proportions as the 720 x 420 frame in AddCar, so the picture fills it.
  const ModelShot shot{.size = {768, 448}, .yaw = 248, .pitch = 8};
  const Builder build = [](GameObject& root) {
    const CarDimensions& dimensions = CarDimensionsOf(HERO_CAR);
    const CarModel car = BuildCarModel(root, HERO_CAR);
    // The car is shown in the air, where a shadow right under it would look wrong.
    car.fakeShadow->SetActive(false);
    car.body->material->color = Theme::RED;
    AddWheels(car, dimensions, dimensions.defaultWheel);
  };
  return Sprite::FromTexture(ModelPicture(build, shot));
}

/// To and fro by `travel`, for ever. The parent must not be resized, as the move is between local positions.
void Drift(Widget& widget, Vec2 travel, float seconds) {
  auto& animation = widget.Add<TweenAnimation>();
  // The position is read once, here, so the widget must be in its place before the call.
  animation.endValue = widget.GetTransform().LocalPosition() + Vec3(travel, 0);
  animation.duration = seconds;
  animation.ease = Ease::InOutSine;
  animation.loops = LOOP_FOREVER;
  animation.loopType = LoopType::Yoyo;
  // The movement goes on even when the game's time is stopped.
  animation.isUnscaled = true;
}

// The outer group holds the place on the screen and only the picture inside it drifts. The group
// has a fixed size, so a resized screen moves the group and leaves the tween's local positions
// valid. A cloud 400 wide drifts 48 to the left.
void AddCloud(Widget& art, const SpritePtr& sprite, Vec2 anchor, Vec2 position, float width, float alpha) {
  Widget& spot = Group(art, "Cloud", CenteredAt(anchor, position, Vec2(width, width * 0.45f)));
  Drift(Picture(spot, "Picture", sprite, Filling(), WHITE.WithAlpha(alpha)).GetObject(), {-width * 0.12f, 0}, 7);
}

void AddCar(Widget& art) {
  Widget& spot = Group(art, "Flight", CenteredAt(Anchor::CENTER, {410, 0}, Vec2(720, 420)));
  // The whole group is tilted, so the streaks and the drift follow the car's climb without angles
  // of their own.
  spot.GetTransform().SetLocalRotation(FromEuler({0, 0, CLIMB}));
  const struct { float x, y, length; } streaks[] = {{-250, 40, 330}, {-290, -25, 420}, {-260, -90, 280}};
  for (const auto& [x, y, length] : streaks) {
    // `x` is the right end of a streak, so its centre lies half a length to the left: the first
    // spans -580 to -250.
    Picture(spot, "Streak", Theme::Fade({1, 0}), At(Anchor::CENTER, {x - length / 2, y}, Vec2(length, 12)))
        .preserveAspect = false;
  }
  Drift(Picture(spot, "Car", HeroCarSprite(), Filling()).GetObject(), {14, 20}, 1.4f);

  // Its picture is slow to take, and is not taken while it is clear: the launch's first frame does not wait for it.
  auto& group = spot.Add<CanvasGroup>();
  group.SetAlpha(0);
  Tweens::Fade(group, 1, 0.4f).SetDelay(0.15f).SetUnscaled();
}

void AddOpenSky(Widget& art, const SpritePtr& cloud) {
  Backdrop(art, ZENITH);
  Picture(art, "Haze", Theme::Fade({0, -1}), Filling(), HORIZON).preserveAspect = false;
  AddCloud(art, cloud, Anchor::TOP_LEFT, {190, -330}, 330, 0.7f);
  AddCloud(art, cloud, Anchor::TOP_RIGHT, {-140, -370}, 400, 0.8f);
}

// Six clouds are anchored from the left corner to the right, a fifth of the width apart. On a
// screen 1920 wide that is 384, far less than their 680 or 760, so they overlap into a bank.
void AddCloudBank(Widget& art, const SpritePtr& cloud) {
  for (int i = 0; i <= 5; ++i) {
    AddCloud(art, cloud, {static_cast<float>(i) / 5, 0}, {40, i % 2 ? 30 : 70}, i % 2 ? 680 : 760, 1);
  }
}

}  // namespace

void BuildTitleArt(Widget& canvas) {
  Widget& art = Group(canvas, "TitleArt");
  const SpritePtr cloud = CloudSprite();
  AddOpenSky(art, cloud);
  Sunburst(art, CenteredAt(Anchor::CENTER, {410, 0}, Vec2(1200)), Color::Hex(0xFFF3C4, 0.55f));
  Picture(art, "Ramp", RampSprite(), At(Anchor::BOTTOM_LEFT, {0, 0}, Vec2(900, 560)));
  // Comes after the ramp, to hide its feet, and before the car, which must stay clear of it.
  AddCloudBank(art, cloud);
  AddCar(art);
  // BuildGameName leaves the name at the parent's centre; here it is raised above the car.
  RectOf(BuildGameName(art)).SetAnchoredPosition({0, 345});
}

Widget& BuildGameName(Widget& parent) {
  Widget& name = Group(parent, "Name", Sized(1400, 300));
  // The tilt is on the group, so the ribbon and the motto turn with the title.
  name.GetTransform().SetLocalRotation(FromEuler({0, 0, 3}));
  const Words title = Literal("SKY<color=#FFB703>VAULT</color>");
  TextStyle& style = Label(name, "Title", title, At(Anchor::CENTER, {0, 30}, Vec2(1400, 280)), 210).EditStyle();
  style.outlineWidth = 14;
  style.shadowOffset = {0, -16};
  Widget& ribbon = Plate(name, "Ribbon", At(Anchor::CENTER, {0, -140}, Vec2(720, 72)), Theme::NAVY, 36);
  Label(ribbon, "Motto", "launch.motto", Filling(Insets::Sides(30, 4)), 38, Theme::TEAL);
  return name;
}

void BuildCloudySky(Widget& art) {
  const SpritePtr cloud = CloudSprite();
  AddOpenSky(art, cloud);
  AddCloudBank(art, cloud);
}

}  // namespace sky

/*
 * Makes the picture on a mode card from layers: a painted scene, a rendered car and, for the
 * special city, three coins. `ArtOf` picks a scene painter, a car and its pose by mode;
 * `BuildModeCardArt` runs the painter through an `Easel` and lays the car's picture on top. The
 * painters work in the units of `MODE_ART_SIZE` with y pointing up, and paint from back to front,
 * so the order of their calls decides what covers what.
 */
#include "content/screens/ModeCardArt.h"

#include <cmath>

#include "content/models/CarModels.h"
#include "content/screens/kit/Painter.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPicture.h"

namespace sky {
namespace {

constexpr float SIDE = MODE_ART_SIZE.x;

/// A painter that stays within the picture's rounded frame.
struct Easel {
  Painter& painter;
  Shape frame = Shape::Box({0, 0}, MODE_ART_SIZE, MODE_ART_RADIUS);

  // Cut to the frame, so painters may run shapes past the edges, as a track that starts at x = -24
  // does.
  void Fill(const Shape& shape, Color color) { painter.Fill(shape & frame, color); }
  void Fill(const Shape& shape, Color top, Color bottom) { painter.Fill(shape & frame, top, bottom); }
  // Fills the whole frame, so it has to be the first call of a scene.
  void Sky(uint32_t zenith, uint32_t haze) { painter.Fill(frame, Color::Hex(zenith), Color::Hex(haze)); }

  // Two faint discs under the solid one make a glow: radius 30 gives discs of 51, 39 and 30.
  void Sun(Vec2 center, float radius, Color color) {
    Fill(Shape::Circle(center, radius * 1.7f), color.WithAlpha(0.14f));
    Fill(Shape::Circle(center, radius * 1.3f), color.WithAlpha(0.22f));
    Fill(Shape::Circle(center, radius), color);
  }

  void Cloud(Vec2 foot, float scale) {
    // Drawn with its base at y = 0, so that scaling leaves the base in place and `foot` is where
    // the cloud stands.
    const Shape cloud = Shape::Box({-60, 0}, {60, 26}, 13) | Shape::Circle({-22, 26}, 21) | Shape::Circle({13, 31}, 28);
    Fill(cloud.Scaled(scale, {}).Moved(foot), WHITE, Color::Hex(0xD3E9FC));
  }

  /// A road seen from the side, with a striped kerb.
  void Track(const std::vector<Vec2>& path) {
    Fill(Shape::Line(path, 30), Theme::NAVY);
    // Stripes alternate by segment, red first, so the spacing of the points sets their length.
    // Comparing `i + 1` keeps an empty path from wrapping below zero.
    for (size_t i = 0; i + 1 < path.size(); ++i)
      Fill(Shape::Line({path[i], path[i + 1]}, 14), i % 2 ? WHITE : Theme::RED);
  }

  void Skyline(float ground, float tallest, Color walls, Color windows) {
    // The seed comes from the height, so a skyline looks the same at each painting.
    Random random(static_cast<uint32_t>(tallest));
    for (Vec2 foot{-14, ground}; foot.x < SIDE;) {
      const Vec2 size{random.Range(48.0f, 70.0f), random.Range(0.45f, 1.0f) * tallest};
      Fill(Shape::Box(foot, foot + size), walls);
      // Windows with no alpha skip the loop and its random draws. In a house 60 wide the columns
      // start at 8, 22 and 36, as 50 is not below 60 - 12.
      for (Vec2 at{0, 12}; windows.a > 0 && at.y < size.y - 16; at.y += 18) {
        for (at.x = 8; at.x < size.x - 12; at.x += 14) {
          if (random.Chance(0.55f)) Fill(Shape::Box(foot + at, foot + at + Vec2(7, 9)), windows);
        }
      }
      foot.x += size.x + 4;
    }
  }
};

void PaintSkyvault(Easel& easel) {
  easel.Sky(0x1560D8, 0x9BE3FF);
  easel.Sun({330, 335}, 30, Color::Hex(0xFFF6C8));
  easel.Cloud({320, 225}, 0.7f);
  std::vector<Vec2> loop{{-20, 170}, {10, 175}, {40, 180}, {70, 186}};
  // Eighteen points around a circle of radius 82 whose centre drifts right from about x = 87 to x
  // = 125, so the track leaves the loop beside where it entered instead of closing on itself.
  for (float angle = -78; angle <= 262; angle += 20) {
    const float radians = glm::radians(angle);
    loop.push_back(Vec2(96 + angle * 0.11f, 272) + 82.0f * Vec2(std::cos(radians), std::sin(radians)));
  }
  // A parabola that stands at 188 for x = 114, close to the loop's end, and dips to about 92 at x
  // = 337.
  for (float x = 140; x < SIDE + 30; x += 28) loop.emplace_back(x, 188 - (x - 114) * (560 - x) / 520);
  // The pillars stop just under the track, which is 186 high at x = 70 and about 92 at x = 330.
  for (const float x : {70.0f, 330.0f}) {
    easel.Fill(Shape::Box({x - 7, 0}, {x + 7, x < 100 ? 180 : 90}), Color::Hex(0x3F6FC0));
  }
  easel.Track(loop);
  for (const Vec2& foot : {Vec2(40, -14), Vec2(200, -34), Vec2(360, -18)}) easel.Cloud(foot, 1.6f);
}

void PaintCarJump(Easel& easel) {
  easel.Sky(0xF2583E, 0xFFDC73);
  easel.Sun({280, 130}, 62, Color::Hex(0xFFF6C8));
  easel.Fill(Shape::Polygon({{-40, 50}, {110, 170}, {200, 84}, {250, 116}, {310, 74}, {380, 150}, {460, 50}}),
             Color::Hex(0xD9634C), Color::Hex(0xF2A05C));
  easel.Fill(Shape::Box({0, 0}, {SIDE, 62}), Color::Hex(0x9C3D3A), Color::Hex(0x6B2A3A));
  for (int i = 0; i < 12; ++i) {
    const float x = 140 + 21.0f * i;
    easel.Fill(Shape::Line({{x, 52}, {x, i % 4 ? 40 : 24}}, 5), WHITE);
  }
  // The dots trace a jump: from about 178 at x = 120 up to 300 at x = 225, then down to about 98
  // at x = 360.
  for (float x = 120; x < 370; x += 15) easel.Fill(Shape::Circle({x, 300 - (x - 225) * (x - 225) / 90}, 4), WHITE);
  easel.Fill(Shape::Polygon({{372, 128}, {330, 113}, {372, 98}}), Theme::TEAL);
  easel.Fill(Shape::Line({{372, 56}, {372, 128}}, 5), Theme::NAVY);
  easel.Fill(Shape::Box({62, 40}, {76, 110}), Theme::NAVY);
  easel.Track({{-24, 96}, {0, 92}, {24, 95}, {46, 104}, {66, 118}, {84, 136}});
}

void PaintSpecialCity(Easel& easel) {
  easel.Sky(0x1B1464, 0xE055C8);
  easel.Sun({70, 340}, 24, Color::Hex(0xEAF1FF));
  // Tall plain houses behind, lower lit ones in front. Both stand at 150, so that the ground,
  // which reaches 152, hides their feet.
  easel.Skyline(150, 190, Color::Hex(0x5B34A8), CLEAR);
  easel.Skyline(150, 140, Color::Hex(0x241A66), Color::Hex(0x7DF9E6));
  easel.Fill(Shape::Box({0, 0}, {SIDE, 152}), Color::Hex(0x5847A8), Color::Hex(0x30287A));
  for (const Vec2& radii : {Vec2(178, 58), Vec2(132, 38)}) {
    easel.Fill(Shape::Ellipse({198, 76}, radii).Edge(9), Theme::INK.WithAlpha(0.55f));
  }
  for (const Vec3& puff : {Vec3(352, 150, 38), Vec3(318, 174, 30), Vec3(368, 106, 30), Vec3(326, 112, 36)}) {
    easel.Fill(Shape::Circle(puff, puff.z), WHITE, Color::Hex(0xD5C6F5));
  }
}

void PaintFreeCity(Easel& easel) {
  easel.Sky(0x12B5C9, 0xDDFBEA);
  easel.Cloud({90, 320}, 0.8f);
  easel.Cloud({320, 340}, 0.55f);
  easel.Skyline(150, 200, Color::Hex(0x8CCFDB), CLEAR);
  easel.Skyline(150, 150, Color::Hex(0x3D7FC4), Color::Hex(0xE4F6FF));
  easel.Fill(Shape::Box({0, 0}, {SIDE, 152}), Color::Hex(0x6FD36A), Color::Hex(0x35A04F));
  const Shape road = Shape::Polygon({{-150, -10}, {160, 152}, {236, 152}, {546, -10}});
  // The grown road makes the white edges; cutting it at 152 stops them from rising above the
  // horizon.
  easel.Fill(road.Grown(6) & Shape::Box({0, 0}, {SIDE, 152}), WHITE);
  easel.Fill(road, Color::Hex(0x5C6784), Color::Hex(0x39425C));
  easel.Fill(Shape::Polygon({{188, 0}, {192, 44}, {204, 44}, {208, 0}}), Theme::AMBER);
  for (const Vec3& tree : {Vec3(30, 176, 30), Vec3(84, 172, 20), Vec3(366, 176, 30), Vec3(312, 172, 20)}) {
    easel.Fill(Shape::Line({tree, {tree.x, tree.y - tree.z * 1.6f}}, tree.z / 4), Color::Hex(0x7A4B2A));
    easel.Fill(Shape::Circle(tree, tree.z), Color::Hex(0x58D65C), Color::Hex(0x1F8F4A));
  }
}

struct ModeArt {
  void (*paint)(Easel&);
  int car;
  Color paintwork;
  float yaw, pitch;  ///< of the camera
  Vec2 position;     ///< from the picture's centre
  float width;
  float tilt;  ///< degrees, anticlockwise
};

// Skyvault is the default, so a mode without a case gets its picture too.
ModeArt ArtOf(ModeData::ModeType mode) {
  switch (mode) {
    case ModeData::ModeType::CarJump:
      return {PaintCarJump, 4, Theme::TEAL, 245, 6, {0, 76}, 290, 14};
    case ModeData::ModeType::SpecialCity:
      return {PaintSpecialCity, 6, Theme::AMBER, 135, 16, {-14, -96}, 330, 0};
    case ModeData::ModeType::FreeCity:
      return {PaintFreeCity, 3, Color::Hex(0xFF7A1A), 200, 12, {0, -84}, 290, 0};
    default:
      return {PaintSkyvault, 1, Theme::RED, 232, 14, {44, -44}, 310, -8};
  }
}

SpritePtr CarSprite(const ModeArt& art) {
  const Builder build = [art](GameObject& root) {
    const CarModel car = BuildCarModel(root, art.car);
    car.fakeShadow->SetActive(false);
    car.body->material->color = art.paintwork;
    AddWheels(car, CarDimensionsOf(art.car), 0);
  };
  return Sprite::FromTexture(ModelPicture(build, {.size = {480, 320}, .yaw = art.yaw, .pitch = art.pitch}));
}

}  // namespace

Widget& BuildModeCardArt(Widget& card, ModeData::ModeType mode, Place place) {
  const ModeArt art = ArtOf(mode);
  const SpritePtr scene = Painter::MakeSprite(MODE_ART_SIZE, [art](Painter& painter) {
    Easel easel{painter};
    art.paint(easel);
  });
  Widget& picture = Picture(card, "Art", scene, place).GetObject();
  Picture(picture, "Car", CarSprite(art), At(Anchor::CENTER, art.position, Vec2(art.width)))
      .GetTransform()
      .SetLocalEulerAngles({0, 0, art.tilt});
  if (mode == ModeData::ModeType::SpecialCity) {
    // `z` carries the coin's size, and x and y its offset from the picture's centre.
    for (const Vec3& coin : {Vec3(-10, 50, 60), Vec3(56, 96, 72), Vec3(134, 128, 84)}) {
      Picture(picture, "Coin", Icon::Coin, At(Anchor::CENTER, coin, Vec2(coin.z)));
    }
  }
  return picture;
}

}  // namespace sky

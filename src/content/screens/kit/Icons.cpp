/*
 * Draws the icons as stacks of filled shapes and keeps the finished sprites. IconSprite looks in
 * the store and, for a new icon, makes a sprite that is painted from the layers DrawingOf returns.
 * The first layer is also the source of the outline and the shadow, so a later layer that reaches
 * beyond it gets neither. Glyphs with a single layer mostly rely on the default pale paint, and
 * show their details as gaps cut out of the shape.
 */
#include "content/screens/kit/Icons.h"

#include <array>
#include <vector>

#include "content/screens/kit/Painter.h"
#include "content/screens/kit/Theme.h"
#include "platform/core/RunLocal.h"

// Icons are drawn on a square of 100 units, and keep about 10 clear on each side for their outline and shadow.

namespace sky {
namespace {

using S = Shape;

// One unit above the centre of the square, as the shadow takes room below.
constexpr Vec2 MID{50, 51};
// A circle of 41 about MID spans 10 to 92 in height; with the outline it spans 5 to 97, and the
// shadow reaches down to 2. Larger figures soon run out of the square.
constexpr float OUTLINE = 5;
constexpr Vec2 SHADOW{0, -3};

struct Gradient {
  Color top, bottom;
};

// For layers of one colour, as painting always asks for a top and a bottom.
constexpr Gradient Flat(Color color) { return {color, color}; }

constexpr Gradient PAPER{WHITE, Color::Hex(0xDDE8FA)};
constexpr Gradient DARK = Flat(Theme::INK);
constexpr Gradient SHINE = Flat(WHITE.WithAlpha(0.75f));
constexpr Gradient GOLD{Color::Hex(0xFFE65C), Color::Hex(0xFFA800)};
constexpr Gradient DEEP_GOLD{Color::Hex(0xE88A00), Color::Hex(0xF7A300)};
constexpr Gradient WOOD{Color::Hex(0xC9743A), Color::Hex(0x8A4420)};
constexpr Gradient STEEL{Color::Hex(0xF2F6FF), Color::Hex(0x93A6C9)};
constexpr Gradient CHERRY{Color::Hex(0xFF6B6B), Color::Hex(0xDB1F35)};
constexpr Gradient SKY{Color::Hex(0x5FE0FF), Color::Hex(0x1673F0)};
constexpr Gradient LEAF{Color::Hex(0x7BEA66), Color::Hex(0x27B13F)};
constexpr Gradient HOLLOW{Color::Hex(0x22345C), Color::Hex(0x3A538A)};

// A layer given as a bare shape gets the PAPER paint, which is why many icons below name no
// colour.
struct Layer {
  Shape shape;
  Gradient paint = PAPER;
};

/// Bottom first. The first layer is the whole figure, and gets the outline.
using Drawing = std::vector<Layer>;

// The shapes from here to Arrow are parts without paint, so that several icons can scale, turn or
// cut with them: this one also marks the nitro bottle.
Shape Bolt() { return S::Polygon({{58, 88}, {24, 45}, {46, 45}, {41, 14}, {76, 58}, {54, 58}}).Grown(2); }
Shape Tick() { return S::Line({{20, 51}, {41, 30}, {80, 72}}, 19); }
Shape Triangle() { return S::Polygon({{31, 22}, {31, 80}, {79, 51}}).Grown(7); }
// Points to the left. The other three directions are made from it by mirroring or turning.
Shape Chevron() { return S::Line({{62, 79}, {33, 51}, {62, 23}}, 20); }
Shape FatStar() { return S::Star({50, 48}, 39, 20).Grown(5); }

// Points to the left too; Door and the jump icon depend on that.
Shape Arrow() { return (S::Polygon({{15, 51}, {46, 81}, {46, 21}}) | S::Box({44, 41}, {83, 61})).Grown(4); }

Drawing Coin(Vec2 center, float scale) {
  // Parts are described at full size about MID, then shrunk there and moved. For the centre (64,
  // 40) and a scale of 0.66, the rim of 41 becomes about 27 and moves by (14, -11).
  const auto put = [=](const Shape& shape) { return shape.Scaled(scale, MID).Moved(center - MID); };
  return {{put(S::Circle(MID, 41)), GOLD},
          {put(S::Circle(MID, 30)), DEEP_GOLD},
          {put(S::Star({50, 50}, 19, 9.5f).Grown(2.5f)), {Color::Hex(0xFFF6B0), GOLD.top}},
          {put(S::Arc(MID, 35.5f, 105, 155, 4.5f)), SHINE}};
}

Drawing Coins() {
  // A dark base under the stack and the front coin: it carries their common outline and shows
  // through between the coins.
  Drawing drawing{{S::Box({10, 24}, {60, 84}, 10) | S::Circle({64, 40}, 27), DARK}};
  // Coins are 13 high at steps of 16, which leaves dark lines of 3 between them.
  for (const float y : {24.0f, 40.0f, 56.0f, 72.0f}) {
    drawing.push_back({S::Box({10, y}, {60, y + 13}, 6), GOLD});
  }
  // The disc of 31 leaves a dark ring of about 4 around the coin of 27, which sets it off from the
  // stack.
  drawing.push_back({S::Circle({64, 40}, 31), DARK});
  for (const Layer& layer : Coin({64, 40}, 0.66f)) drawing.push_back(layer);
  return drawing;
}

Drawing Chest() {
  // Two overlapping boxes give small corners at the bottom and a well-rounded lid.
  const Shape body = S::Box({10, 16}, {90, 56}, 6) | S::Box({10, 40}, {90, 84}, 20);
  // The straps run well past the chest and are trimmed where they are intersected with the body,
  // so they follow its corners.
  const Shape straps = S::Box({19, 0}, {30, 99}) | S::Box({70, 0}, {81, 99}) | S::Box({0, 47}, {99, 60});
  return {{body, WOOD},
          {body & straps, GOLD},
          {S::Box({8, 52}, {92, 55}), DARK},
          {S::Box({36, 36}, {64, 68}, 9), DARK},
          {S::Box({39, 39}, {61, 65}, 6), GOLD},
          {S::Circle({50, 55}, 4.5f) | S::Line({{50, 54}, {50, 46}}, 4), DARK}};
}

Drawing Trophy() {
  // The box reaches up to 120 and is cut at 88, which gives a flat rim over a round bowl.
  const Shape cup = (S::Box({27, 40}, {73, 120}, 23) & S::Box({0, 0}, {99, 88})) | S::Box({44, 24}, {56, 44});
  const Shape handle = S::Arc({26, 66}, 13, 80, 290, 7);
  const Shape foot = S::Box({29, 13}, {71, 27}, 5);
  // Only the left handle is described; mirroring about x 50 gives the right one.
  return {{cup | handle | handle.Flipped(50) | foot, DEEP_GOLD},
          {cup, GOLD},
          {foot, WOOD},
          {S::Star({50, 66}, 12, 6).Grown(1), Flat(WHITE)}};
}

Drawing Nitro() {
  // Turning the parts about one shared point keeps them aligned, so they can be laid out upright.
  const auto tilt = [](const Shape& shape) { return shape.Turned(-25, MID); };
  const Shape bottle = S::Box({30, 11}, {70, 73}, 14);
  return {{tilt(bottle | S::Box({44, 70}, {56, 86}) | S::Box({37, 83}, {63, 92}, 4)), STEEL},
          {tilt(bottle), SKY},
          {tilt(Bolt().Scaled(0.56f, {50, 31})), {WHITE, GOLD.top}}};
}

Drawing Gift() {
  const Shape box = S::Box({18, 13}, {82, 55}, 5) | S::Box({12, 52}, {88, 69}, 5);
  const Shape loop = S::Ellipse({36, 79}, {14, 7}).Turned(-25, {36, 79}).Edge(7);
  return {{box | loop | loop.Flipped(50), GOLD},
          {box, CHERRY},
          {S::Box({42, 13}, {58, 69}), GOLD},
          {S::Box({16, 49}, {84, 52}), DARK}};
}

Shape Car() {
  const Shape body = S::Box({8, 32}, {92, 55}, 9) | S::Polygon({{22, 52}, {33, 73}, {60, 73}, {76, 52}}).Grown(3);
  const Shape windows = S::Polygon({{29, 56}, {36, 69}, {58, 69}, {68, 56}}) - S::Box({45, 0}, {49, 99});
  const Shape wheels = S::Circle({29, 33}, 11) | S::Circle({71, 33}, 11);
  // The body is cut 3.5 beyond each wheel to leave a gap. The wheels are then added as rings, from
  // a radius of 11 down to 4.
  return (body - windows - wheels.Grown(3.5f)) | (wheels - wheels.Grown(-7));
}

Shape CarFromAbove() {
  return S::Box({33, 16}, {67, 86}, 12) - S::Polygon({{38, 65}, {62, 65}, {59, 55}, {41, 55}}).Grown(1) -
         S::Box({40, 27}, {60, 34}, 2);
}

// The frame is open to the left, and the arrow points out of it. For the way in it is mirrored
// about x 37, close to its own middle, so it turns round nearly on the spot.
Shape Door(bool isWayIn) {
  const Shape frame = S::Line({{52, 84}, {84, 84}, {84, 18}, {52, 18}}, 11);
  const Shape arrow = Arrow().Scaled(0.68f, MID).Moved({-14, 0});
  return frame | (isWayIn ? arrow.Flipped(37) : arrow);
}

// Cuts the same groove `grooves` times, moved by `step` each time. The ruler's start at x 23 with
// a step of 13.5 gives 23, 36.5, 50, 63.5 and 77.
Shape Pedal(Vec2 min, Vec2 max, const Shape& groove, Vec2 step, int grooves) {
  Shape pedal = S::Box(min, max, 11);
  for (int i = 0; i < grooves; ++i) pedal = pedal - groove.Moved(step * static_cast<float>(i));
  return pedal;
}

Shape ChequeredFlag() {
  Shape flag = S::Box({22, 42}, {88, 88}, 3) | S::Line({{21, 15}, {21, 86}}, 9);
  for (int cell = 0; cell < 12; ++cell) {
    // Cells are counted along rows of four, from the bottom left. Cell 5 is (1, 1): its sum is
    // even, so it is cut out, with its corner at (41.5, 58.5).
    const Int2 at(cell % 4, cell / 4);
    const Vec2 corner = Vec2(27, 45.5f) + Vec2(at) * Vec2(14.5f, 13);
    if ((at.x + at.y) % 2 == 0) flag = flag - S::Box(corner, corner + Vec2(14.5f, 13));
  }
  return flag;
}

Shape City() {
  Shape city = S::Box({10, 14}, {35, 60}, 2) | S::Box({39, 14}, {66, 89}, 2) | S::Box({70, 14}, {90, 50}, 2);
  for (const Vec2& window : {Vec2(16, 46), Vec2(16, 32), Vec2(46, 74), Vec2(46, 60), Vec2(46, 46), Vec2(46, 32)}) {
    city = city - S::Box(window, window + Vec2(13, 7), 1);
  }
  return city - S::Box({75, 35}, {85, 42}, 1);
}

Shape Wing() {
  return S::Line({{24, 62}, {86, 80}}, 15) | S::Line({{26, 47}, {76, 57}}, 14) | S::Line({{28, 33}, {62, 35}}, 13) |
         S::Ellipse({28, 46}, {18, 24});
}

// An icon must give at least one layer, since Paint reads the first without asking. With no
// default case, a compiler can warn about an enumerator left out here.
Drawing DrawingOf(Icon icon) {
  switch (icon) {
    case Icon::Coin:
      return Coin(MID, 1);
    case Icon::Coins:
      return Coins();
    case Icon::Chest:
      return Chest();
    case Icon::Star:
      return {{FatStar(), {GOLD.bottom, DEEP_GOLD.top}},
              {FatStar() & FatStar().Moved({0, 6}), GOLD},
              {S::Line({{43, 64}, {49, 78}}, 5), SHINE}};
    case Icon::StarEmpty:
      // The same outline as the full star, so one can take the other's place without a shift.
      return {{FatStar(), HOLLOW}};
    case Icon::Trophy:
      return Trophy();
    case Icon::Heart:
      return {{S::Circle({32, 63}, 22) | S::Circle({68, 63}, 22) |
                   S::Polygon({{20, 49}, {50, 19}, {80, 49}, {50, 62}}).Grown(4),
               CHERRY},
              {S::Arc({32, 63}, 13, 100, 165, 6), SHINE}};
    case Icon::Nitro:
      return Nitro();
    case Icon::Warning:
      return {{S::Polygon({{16, 23}, {84, 23}, {50, 83}}).Grown(7), GOLD},
              {S::Line({{50, 66}, {50, 45}}, 10) | S::Circle({50, 29}, 6), DARK}};
    case Icon::Gift:
      return Gift();
    case Icon::Lock:
      return {{S::Box({32, 36}, {68, 85}, 18).Edge(10) | S::Box({18, 13}, {82, 59}, 10), STEEL},
              {S::Box({18, 55}, {82, 62}), DARK},
              {S::Box({18, 13}, {82, 59}, 10), GOLD},
              {S::Circle({50, 41}, 7.5f) | S::Line({{50, 38}, {50, 27}}, 7), DARK}};
    case Icon::TickOn:
      return {{S::Circle(MID, 40), LEAF}, {Tick().Scaled(0.62f, MID), Flat(WHITE)}};
    case Icon::TickOff:
      return {{S::Circle(MID, 40), HOLLOW}};
    case Icon::Crash:
      // Nine points are 40 degrees apart, so a turn of 20 puts the inner points between the outer
      // ones.
      return {{S::Star(MID, 41, 25, 9).Grown(1), CHERRY}, {S::Star(MID, 25, 14, 9).Turned(20, MID), GOLD}};

    case Icon::Play:
      return {{Triangle()}};
    case Icon::Pause:
      return {{S::Box({22, 17}, {43, 85}, 7) | S::Box({57, 17}, {78, 85}, 7)}};
    case Icon::Home:
      return {{S::Polygon({{13, 52}, {50, 85}, {87, 52}}).Grown(4) | S::Box({22, 15}, {78, 54}, 5)},
              {S::Box({41, 0}, {59, 43}, 8) & S::Box({0, 13}, {99, 99}), DARK}};
    case Icon::Restart:
      return {{S::Arc({50, 47}, 28, 90, 355, 15) | S::Polygon({{49, 90}, {49, 60}, {73, 75}}).Grown(2)}};
    case Icon::Settings:
      // The hole is taken out after the ring and its eight teeth are joined; otherwise they could
      // fill it again.
      return {{(S::Circle(MID, 30) | S::Box({41, 60}, {59, 91}, 4).Around(MID, 8)) - S::Circle(MID, 13)}};
    case Icon::Back:
      return {{Arrow()}};
    case Icon::Close:
      // The bar is centred on MID, so four quarter turns fall on just two directions and make a
      // cross. The plus works in the same way.
      return {{S::Line({{26, 27}, {74, 75}}, 20).Around(MID, 4)}};
    case Icon::Check:
      return {{Tick()}};
    case Icon::Plus:
      return {{S::Line({{22, 51}, {78, 51}}, 21).Around(MID, 4)}};
    case Icon::Skip: {
      const Shape half = Triangle().Scaled(0.72f, MID);
      return {{half.Moved({-21, 0}) | half.Moved({15, 0})}};
    }
    case Icon::VideoAd:
      return {{S::Box({10, 15}, {90, 73}, 13) | S::Line({{34, 88}, {50, 73}, {66, 88}}, 6)},
              {Triangle().Scaled(0.52f, {50, 36}), DARK}};
    case Icon::Info:
      return {{S::Circle(MID, 40)}, {S::Line({{50, 52}, {50, 29}}, 12) | S::Circle({50, 71}, 7), DARK}};
    case Icon::ArrowLeft:
      return {{Chevron()}};
    case Icon::ArrowRight:
      return {{Chevron().Flipped(50)}};
    case Icon::ArrowUp:
      // Positive angles turn anticlockwise, so -90 takes the left-pointing chevron to the top.
      return {{Chevron().Turned(-90, MID)}};
    case Icon::ArrowDown:
      return {{Chevron().Turned(90, MID)}};
    case Icon::UTurn:
      return {{S::Arc({54, 59}, 23, 0, 180, 15) | S::Line({{77, 59}, {77, 20}}, 15) |
               S::Line({{31, 59}, {31, 42}}, 15) | S::Polygon({{13, 42}, {49, 42}, {31, 17}}).Grown(2)}};
    case Icon::Wrench: {
      const Shape jaws = S::Line({{35, 85}, {33, 68}, {50, 57}, {67, 68}, {65, 85}}, 14);
      // The wrench is built upright, with the hole in its handle, and tilted as a whole at the
      // end.
      return {{((jaws | S::Line({{50, 56}, {50, 13}}, 19)) - S::Circle({50, 14}, 4)).Turned(-45, MID)}};
    }
    case Icon::Paint:
      return {{S::Box({12, 63}, {74, 88}, 7) | S::Line({{74, 76}, {86, 76}, {86, 53}, {47, 51}, {47, 40}}, 6) |
               S::Box({39, 12}, {55, 42}, 5)}};
    case Icon::Wheel:
      return {{S::Circle(MID, 41) - S::Circle(MID, 29).Edge(4) -
               S::Polygon({{50, 61}, {43, 72}, {57, 72}}).Grown(1.5f).Around(MID, 5) - S::Circle(MID, 4)}};
    case Icon::Car:
      return {{Car()}};
    case Icon::Garage:
      return {
          {(S::Polygon({{13, 17}, {13, 63}, {50, 86}, {87, 63}, {87, 17}}).Grown(3) - S::Box({23, 0}, {77, 58}, 3)) |
           S::Box({28, 44}, {72, 53}) | S::Box({28, 29}, {72, 39}) | S::Box({28, 14}, {72, 24})}};
    case Icon::Person:
      // The rounded box starts far below the square, so the cut at 14 leaves round shoulders on a
      // flat base.
      return {{S::Circle({50, 70}, 19) | (S::Box({18, -20}, {82, 46}, 26) & S::Box({18, 14}, {82, 99}, 6))}};
    case Icon::Flag:
      return {{ChequeredFlag()}};
    case Icon::Clock:
      return {{(S::Circle({50, 46}, 34) | S::Line({{41, 88}, {59, 88}}, 8) | S::Line({{50, 86}, {50, 70}}, 9) |
                S::Line({{72, 70}, {79, 77}}, 9)) -
               S::Line({{50, 66}, {50, 46}, {64, 37}}, 8)}};
    case Icon::Gauge: {
      // Eight marks are made around the hub, and the box keeps those above y 36: five, from the
      // left over the top to the right.
      const Shape marks = S::Line({{50, 71}, {50, 76}}, 5).Around({50, 43}, 8) & S::Box({0, 36}, {99, 99});
      return {{S::Circle({50, 43}, 41) & S::Box({0, 19}, {99, 99})},
              {marks | S::Line({{50, 39}, {59, 62}}, 6) | S::Circle({50, 39}, 8), DARK}};
    }
    case Icon::Ruler:
      return {{Pedal({6, 35}, {94, 67}, S::Line({{23, 70}, {23, 54}}, 5), {13.5f, 0}, 5).Turned(40, MID)}};
    case Icon::Pin:
      return {{(S::Circle({50, 62}, 28) | S::Polygon({{30, 46}, {50, 15}, {70, 46}}).Grown(2.5f)) -
               S::Circle({50, 62}, 11)}};
    case Icon::Cone:
      return {{(S::Polygon({{27, 24}, {46, 86}, {54, 86}, {73, 24}}).Grown(3) - S::Box({0, 41}, {99, 47}) -
                S::Box({0, 60}, {99, 66})) |
               S::Box({12, 14}, {88, 26}, 4)}};
    case Icon::GasPedal:
      return {{Pedal({27, 11}, {73, 91}, S::Line({{39, 27}, {61, 27}}, 6), {0, 16}, 4)}};
    case Icon::BrakePedal:
      return {{Pedal({11, 25}, {89, 77}, S::Line({{27, 38}, {27, 64}}, 6), {15.3f, 0}, 4)}};
    case Icon::Handbrake: {
      const Shape letter = S::Line({{43, 35}, {43, 66}, {51, 66}}, 7) | S::Arc({51, 57}, 9, -90, 90, 7) |
                           S::Line({{43, 48}, {51, 48}}, 7);
      return {{(S::Circle(MID, 29) - letter) | S::Arc(MID, 39, -40, 40, 7).Around(MID, 2)}};
    }
    case Icon::Steering:
      return {{S::Circle(MID, 35).Edge(12) | S::Line({{18, 54}, {82, 54}}, 11) | S::Line({MID, {50, 18}}, 11) |
               S::Circle(MID, 13)}};
    case Icon::DoorIn:
      return {{Door(true)}};
    case Icon::DoorOut:
      return {{Door(false)}};
    case Icon::Jump:
      // Scaling about a point near the top keeps the arrow's tip up and lifts its tail from 14 to
      // about 34, clear of the bar, which ends at 23.5.
      return {{Arrow().Turned(-90, MID).Scaled(0.76f, {50, 96}) | S::Line({{22, 18}, {78, 18}}, 11)}};
    case Icon::Camera:
      return {{(S::Box({10, 20}, {90, 73}, 10) | S::Box({34, 60}, {66, 84}, 6)) - S::Circle({50, 47}, 15).Edge(7)}};
    case Icon::Music:
      return {{S::Ellipse({27, 26}, {15, 12}) | S::Ellipse({70, 33}, {15, 12}) |
               S::Line({{38, 28}, {38, 78}, {81, 86}, {81, 35}}, 8) | S::Line({{41, 72}, {78, 79}}, 13)}};
    case Icon::Sound:
      return {{S::Polygon({{13, 40}, {13, 62}, {27, 62}, {47, 80}, {47, 22}, {27, 40}}).Grown(3) |
               S::Arc({50, 51}, 17, -45, 45, 8) | S::Arc({50, 51}, 35, -48, 48, 8)}};
    case Icon::Globe:
      return {{S::Circle(MID, 40) - S::Ellipse(MID, {18, 42}).Edge(5) - S::Line({{5, 64}, {95, 64}}, 5) -
               S::Line({{5, 38}, {95, 38}}, 5)}};
    case Icon::Ramp:
      // The great circle hollows the box into a slope, from about y 24 at the left to the full 62
      // at the right. The car is shrunk and tilted about MID first and then set on it.
      return {{(S::Box({10, 14}, {88, 62}, 3) - S::Circle({6, 122}, 98)) |
               Car().Scaled(0.58f, MID).Turned(28, MID).Moved({-11, 13})}};
    case Icon::City:
      return {{City()}};
    case Icon::Drift:
      return {{CarFromAbove().Scaled(0.76f, MID).Turned(-55, MID).Moved({12, 17}) | S::Arc({62, 22}, 46, 146, 188, 7) |
               S::Arc({66, 22}, 30, 136, 194, 7)}};
    case Icon::Wing:
      return {{Wing() - S::Arc({30, 46}, 9, 20, 270, 4)}};
    case Icon::Bolt:
      return {{Bolt()}};
    case Icon::Shield:
      // The two circles overlap between x 14 and 86 and meet in a point near y 11; the polygon
      // shapes the top.
      return {{(S::Circle({26, 66}, 60) & S::Circle({74, 66}, 60) &
                S::Polygon({{0, 0}, {0, 73}, {50, 90}, {100, 73}, {100, 0}})) -
               Tick().Scaled(0.5f, {50, 56})}};
    case Icon::Count:
      // Not an icon but their number, so it has no drawing.
      break;
  }
  return {};
}

// The shadow goes down first, then the outline, then the layers over both.
void Paint(Painter& painter, Icon icon) {
  const Drawing drawing = DrawingOf(icon);
  // The outline grows into gaps as well as outwards. A slot up to 10 wide is closed with ink from
  // both sides, while the middle of a wider hole stays clear.
  const Shape outline = drawing.at(0).shape.Grown(OUTLINE);
  painter.Fill(outline.Moved(SHADOW), Theme::INK);
  painter.Fill(outline, Theme::INK);
  for (const Layer& layer : drawing) painter.Fill(layer.shape, layer.paint.top, layer.paint.bottom);
}

// One place for each icon, by its enum value, and empty until that icon is first asked for.
RunLocal<std::array<SpritePtr, static_cast<size_t>(Icon::Count)>> sprites;

}  // namespace

// Repeated calls share one sprite. `icon` must be below Count: `at` throws for Count itself, as
// the array has no such place.
SpritePtr IconSprite(Icon icon) {
  SpritePtr& sprite = sprites->at(static_cast<size_t>(icon));
  // `icon` is copied into the painter, which may run after this call has returned.
  if (!sprite) sprite = Painter::MakeSprite(Vec2(100), [icon](Painter& painter) { Paint(painter, icon); });
  return sprite;
}

}  // namespace sky

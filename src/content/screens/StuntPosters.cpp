/*
 * Paints a set of car-jump posters from a table and hands them out as sprites that are filled when
 * first drawn. A table row steers one painting pass from sky to car, and the result is kept as
 * runs of colour until a sprite needs its texture. The sprites share one record of the pending
 * paintings and of the poster on show: making a texture takes its painting, unloads the poster
 * before it and starts the next painting. Drawing the sprites out of turn still works, but the
 * draw then waits for a painting that was not begun ahead.
 */
#include "content/screens/StuntPosters.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "content/screens/kit/Painter.h"
#include "content/screens/kit/Theme.h"
#include "platform/core/Random.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"

namespace sky {
namespace {

// Shapes are placed in these units, with y upwards. The stored picture has two pixels for three
// units, and both sizes are 16:9, so nothing is stretched.
constexpr Vec2 SIZE{1920, 1080};
constexpr Int2 PIXELS{1280, 720};
// The height at which the ground meets the sky. Scenery stands on it, and the ground is filled up
// to it.
constexpr float HORIZON = 330;

enum class Scenery { Islands, Skyline, Peaks };

// Colours are packed integers, unpacked with Color::Hex where they are used. `zenith` also seeds
// the poster's random numbers, so changing that colour moves its towers, clouds of stars and
// glints too.
struct Poster {
  uint32_t zenith, haze, sun, cloud, land, ground, paint;  // 0xRRGGBB
  Vec2 sunAt;
  Scenery scenery;
  Vec2 carAt;
  float carTilt;  ///< degrees, nose up
  bool isNight = false;
};

// A row's index is also the index of its sprite and of its pending painting. Counts are taken from
// this table, so a new row needs no other change; give it a zenith of its own, or it repeats
// another row's random layout.
constexpr Poster POSTERS[] = {
    {0x1F7BEF,
     0xC4F0FF,
     0xFFF6C8,
     0xFFFFFF,
     0x2FA866,
     0x1496D2,
     0xF13838,
     {1500, 830},
     Scenery::Islands,
     {990, 720},
     14},
    {0x47309A,
     0xFFB070,
     0xFFE9A3,
     0xFFC2B0,
     0x46286E,
     0x2C1F58,
     0x1BEBCE,
     {1160, 560},
     Scenery::Skyline,
     {1040, 730},
     5},
    {0x1D9BB8,
     0xFFE7C2,
     0xFFFBE6,
     0xFFF5EC,
     0x3D6B9E,
     0x2B5683,
     0xFF7A1A,
     {1480, 870},
     Scenery::Peaks,
     {1080, 740},
     -7},
    {0x090F33,
     0x4A4BB4,
     0xEAF1FF,
     0x5A61B5,
     0x131A4A,
     0x0E1540,
     0xFFC20F,
     {1480, 830},
     Scenery::Skyline,
     {960, 710},
     19,
     true},
};

// Draws back to front, so clouds may cover the sun and the sun may cover stars. Stars use up
// random numbers before the scenery does, so changing their count also changes the skyline of a
// night poster.
void PaintSky(Painter& painter, const Poster& poster, Random& random) {
  // The box overshoots the canvas by 9 units and dips 9 below the horizon, which keeps its soft
  // edges out of sight.
  painter.Fill(Shape::Box({-9, HORIZON - 9}, SIZE + 9.0f), Color::Hex(poster.zenith), Color::Hex(poster.haze));
  for (int i = 0; poster.isNight && i < 130; ++i) {
    const Vec2 at{random.Range(0, SIZE.x), random.Range(520, SIZE.y)};
    // Stars fade towards the horizon: one at y 725 has an alpha of (725 - 450) / 550 = 0.5.
    painter.Fill(Shape::Circle(at, random.Range(1.2f, 3)), WHITE.WithAlpha(InverseLerp(450, 1000, at.y)));
  }
  // A sun centred below 600 is drawn large, as on the skyline poster at 560; the others get the
  // small disc.
  const float radius = poster.sunAt.y < 600 ? 190 : 80;
  painter.Blur(Shape::Circle(poster.sunAt, radius + 60), Color::Hex(poster.sun, 0.4f), 130);
  painter.Fill(Shape::Circle(poster.sunAt, radius), Color::Hex(poster.sun));

  constexpr Vec3 CLOUDS[] = {
      {330, 850, 1.1f}, {1700, 690, 0.9f}, {1230, 930, 0.6f}, {760, 520, 0.55f}, {1420, 540, 0.4f}};  // x, y, scale
  // The cloud is built around the origin. It has to be scaled there before it is moved, or the
  // scaling would shift its place as well.
  const Shape cloud = Shape::Box({-170, 0}, {170, 70}, 35) | Shape::Circle({-60, 70}, 58) | Shape::Circle({35, 84}, 78);
  for (const Vec3& at : CLOUDS) {
    const Color lit = Color::Hex(poster.cloud);
    painter.Fill(cloud.Scaled(at.z, {}).Moved(at), lit, Lerp(lit, Color::Hex(poster.haze), 0.7f));
  }
}

// `foot` is the lower left corner. Towers without windows, the far row, may grow to 250 instead of
// 170, so they can show above the near ones.
void PaintTower(Painter& painter, Random& random, Vec2 foot, Color color, bool hasWindows) {
  const Vec2 size{random.Range(64, 104), random.Range(50, hasWindows ? 170 : 250)};
  painter.Fill(Shape::Box(foot, foot + size), color);
  if (random.Chance(0.3f)) painter.Fill(Shape::Line({foot + Vec2(30, size.y), foot + Vec2(30, size.y + 34)}, 5), color);
  // Windows stop short of the roof and the right wall. A tower of 80 x 100 has rows at 16, 38 and
  // 60 and columns at 10, 28 and 46, and its last window ends at (54, 71).
  for (float y = 16; hasWindows && y < size.y - 20; y += 22) {
    for (float x = 10; x < size.x - 16; x += 18) {
      const Vec2 corner = foot + Vec2(x, y);
      if (random.Chance(0.45f)) painter.Fill(Shape::Box(corner, corner + Vec2(8, 11)), Color::Hex(0xFFDD88, 0.85f));
    }
  }
}

// Here `foot` is the middle of the base. The half width is always 1.25 times the height, so peaks
// of different heights share one slope.
void PaintPeak(Painter& painter, Random& random, Vec2 foot, Color color, Color snow) {
  const float height = random.Range(110, 270);
  const Vec2 top = foot + Vec2(0, height), flank{1.25f * height, 0};
  // Gives the point that lies `share` of the way from the top to the base, on the left flank for
  // side -1 and on the right for 1. With the foot at the origin and a height of 200, down(-1, 0.3)
  // is (-75, 140).
  const auto down = [&](float side, float share) { return top + Vec2(side * flank.x, -height) * share; };
  painter.Fill(Shape::Polygon({foot - flank, foot + flank, top}), color);
  // The two outer points have a side of -1 and 1, so the snow ends exactly on the flanks; those
  // between make its ragged edge.
  painter.Fill(
      Shape::Polygon({top, down(-1, 0.3f), down(-0.45f, 0.24f), down(0, 0.36f), down(0.5f, 0.23f), down(1, 0.3f)}),
      snow);
  painter.Fill(Shape::Polygon({top, down(0.2f, 1), down(1, 1)}), Theme::NAVY.WithAlpha(0.12f));
}

void PaintScenery(Painter& painter, const Poster& poster, Random& random) {
  const Color haze = Color::Hex(poster.haze), ground = Color::Hex(poster.ground);
  // The far row comes first and takes 55% of the haze, so that the near row overlaps it and stands
  // out.
  for (const bool isNear : {false, true}) {
    const Color color = Lerp(Color::Hex(poster.land), haze, isNear ? 0.05f : 0.55f);
    const float spacing = poster.scenery == Scenery::Skyline ? 76 : poster.scenery == Scenery::Peaks ? 300 : 430;
    // Feet start 4 units under the horizon, and the ground painted afterwards covers them.
    for (Vec2 foot{isNear ? -40 : 30, HORIZON - 4}; foot.x < SIZE.x + 100;
         foot.x += spacing * random.Range(0.7f, 1.3f)) {
      if (poster.scenery == Scenery::Skyline) {
        PaintTower(painter, random, foot, color, isNear);
      } else if (poster.scenery == Scenery::Peaks) {
        // Near peaks stand 50 lower, which leaves more of the far ones in view.
        PaintPeak(painter, random, foot + Vec2(0, isNear ? -50 : 0), color, Lerp(WHITE, haze, 0.3f));
      } else {
        // The ellipses are centred on the foot, so the ground hides their lower halves and leaves
        // rounded hills.
        const Vec2 radii{random.Range(70, 130), random.Range(40, isNear ? 70 : 120)};
        painter.Fill(Shape::Ellipse(foot, radii) | Shape::Ellipse(foot + Vec2(radii.x, 0), radii * Vec2(0.8f, 0.5f)),
                     color, color.Shaded(0.8f));
      }
    }
  }
  // Must follow the scenery, since it cuts off whatever reaches below the horizon.
  painter.Fill(Shape::Box({-9, -9}, {SIZE.x + 9, HORIZON}), Lerp(ground, haze, 0.25f), ground.Shaded(0.6f));
  for (int i = 0; i < 40; ++i) {
    const Vec2 at{random.Range(0, SIZE.x), random.Range(120, HORIZON - 12)};
    painter.Fill(Shape::Line({at, at + Vec2(random.Range(20, 110), 0)}, 4), Color::Hex(poster.sun, 0.16f));
  }
}

/// A slab along the parabola through `from`, `to` and the pull of `control`, on pylons.
void PaintRamp(Painter& painter, Vec2 from, Vec2 control, Vec2 to) {
  constexpr int PIECES = 16;
  std::vector<Vec2> points;
  for (int i = 0; i <= PIECES; ++i) {
    const float t = static_cast<float>(i) / PIECES;
    // Two rounds of blending give a quadratic curve that is drawn towards `control` without
    // touching it. For the take-off ramp, t = 0.5 gives (235, 450), while its control point is
    // (200, 290).
    points.push_back(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
  }
  // Pylons stand at points 14, 9 and 4. They are painted before the slab, which covers their tops,
  // and fade out towards y 60.
  for (int i = PIECES - 2; i > 0; i -= 5) {
    painter.Fill(Shape::Box({points[i].x - 15, 60}, points[i] + Vec2(15, 0)), Theme::NAVY, Theme::NAVY.WithAlpha(0));
  }
  // Makes the piece between points i and i + 1, so `i` must stay below PIECES. Growing it by 1
  // overlaps the neighbours and closes the seams.
  const auto band = [&](int i, float top, float bottom) {
    const Vec2 a = points[i], b = points[i + 1];
    return Shape::Polygon({a + Vec2(0, bottom), b + Vec2(0, bottom), b + Vec2(0, top), a + Vec2(0, top)}).Grown(1);
  };
  // The dark slab needs a loop of its own: in a shared loop, the grown edge of the next dark piece
  // would cut into the stripe just painted.
  for (int i = 0; i < PIECES; ++i) painter.Fill(band(i, 4, -62), Theme::NAVY);
  for (int i = 0; i < PIECES; ++i) {
    painter.Fill(band(i, 0, -22), i % 2 ? Theme::AMBER : WHITE);
    painter.Fill(band(i, -44, -48), Theme::TEAL);
  }
}

// The car is described around the origin with its nose to the right, and `placed` carries each
// part to the canvas. Parts are laid from the back to the front, with the wheels last.
void PaintCar(Painter& painter, const Poster& poster) {
  constexpr float SCALE = 1.25f;
  const auto placed = [&](const Shape& shape) {
    // Scaling and turning are about the origin, so the move must come last.
    return shape.Scaled(SCALE, {}).Turned(poster.carTilt, {}).Moved(poster.carAt);
  };
  const auto fill = [&](const Shape& shape, Color color) { painter.Fill(placed(shape), color); };
  const Color paint = Color::Hex(poster.paint);

  constexpr Vec3 STREAKS[] = {{-400, 66, 150}, {-520, 26, 110}, {-430, -52, 190}};  // x, y, length
  for (const Vec3& streak : STREAKS)
    fill(Shape::Line({streak, {streak.x + streak.z, streak.y}}, 7), WHITE.WithAlpha(0.6f));
  const Shape flame = Shape::Circle({-222, -12}, 23) | Shape::Polygon({{-226, 10}, {-380, -12}, {-226, -34}});
  painter.Blur(placed(flame.Grown(8)), Theme::AMBER.WithAlpha(0.55f), 28);
  fill(flame, Color::Hex(0xFF8A1F));
  // Shrinking about a point near the exhaust keeps the core at the root of the flame: its tip
  // moves from -380 to about -310.
  fill(flame.Scaled(0.62f, {-195, -12}), Color::Hex(0xFFF3B0));

  const Shape body =
      Shape::Polygon(
          {{-176, -26}, {184, -26}, {188, -4}, {160, 12}, {84, 26}, {30, 68}, {-62, 70}, {-136, 34}, {-180, 30}})
          .Grown(12);
  const Shape wing = Shape::Line({{-204, 74}, {-150, 66}}, 11) | Shape::Line({{-174, 66}, {-164, 40}}, 9);
  fill((body | wing).Grown(5), Theme::INK);
  fill(wing, paint);
  painter.Fill(placed(body), Lerp(paint, WHITE, 0.25f), paint.Shaded(0.8f));
  // Intersecting with the body trims the sill and the stripe below to its outline.
  fill(body & Shape::Box({-200, -40}, {210, -23}), Theme::SLATE);
  fill(body & Shape::Box({-200, 0}, {210, 9}), WHITE.WithAlpha(0.9f));
  const Shape glass = Shape::Polygon({{-108, 36}, {70, 32}, {26, 65}, {-58, 66}}).Grown(4);
  fill(glass, Theme::NAVY);
  fill(glass & Shape::Line({{-6, 20}, {18, 80}}, 20), Color::Hex(0x8FD8FF, 0.55f));
  fill(Shape::Line({{-42, 72}, {-48, 30}}, 8), paint);
  fill(Shape::Line({{158, 15}, {184, 4}}, 12), Color::Hex(0xFFF8D0));
  fill(Shape::Box({-191, 14}, {-170, 28}, 4), Color::Hex(0xB0122A));

  for (const Vec2& hub : {Vec2(-108, -38), Vec2(116, -38)}) {
    fill(Shape::Circle(hub + Vec2(0, 6), 50) & body, Theme::INK);
    fill(Shape::Circle(hub, 44), Theme::INK);
    fill(Shape::Circle(hub, 39), Color::Hex(0x272E42));
    fill(Shape::Circle(hub, 25).Edge(5) | Shape::Line({hub, hub + Vec2(0, 23)}, 8).Around(hub, 5),
         Color::Hex(0xE6EDF8));
    fill(Shape::Circle(hub, 6), paint);
  }
}

/// Coins along the rest of the jump.
void PaintCoins(Painter& painter) {
  for (const Vec2& at : {Vec2(1400, 690), Vec2(1490, 645), Vec2(1570, 585)}) {
    painter.Fill(Shape::Circle(at, 31), Color::Hex(0x9A5B00));
    painter.Fill(Shape::Circle(at, 27), Color::Hex(0xFFE27A), Theme::AMBER);
    painter.Fill(Shape::Star(at, 17, 8), Color::Hex(0xD98600));
  }
}

/// A painting kept small until it is shown: runs of one colour, row after row from the bottom. The posters are flat
/// shapes, and take a fourteenth of the room of their pixels this way.
using Runs = std::vector<std::pair<Color32, uint32_t>>;

// Keeps its painter and random numbers to itself, as it may run on a worker thread.
Runs Paint(const Poster& poster) {
  Painter painter(SIZE, PIXELS);
  // A fixed seed gives the same picture whenever a poster has to be painted again.
  Random random(poster.zenith);
  PaintSky(painter, poster, random);
  PaintScenery(painter, poster, random);
  PaintRamp(painter, {-20, 690}, {200, 290}, {560, 530});
  PaintRamp(painter, {1940, 350}, {1720, 350}, {1500, 470});
  PaintCoins(painter);
  PaintCar(painter, poster);
  Runs runs;
  for (const Color32 pixel : painter.Finish().pixels) {
    // A new run starts at 0 and the line below counts its first pixel, so A A B becomes (A, 2),
    // (B, 1). Runs go on across the ends of rows.
    if (runs.empty() || runs.back().first != pixel) runs.emplace_back(pixel, 0);
    ++runs.back().second;
  }
  return runs;
}

/// The pixels are laid out when the poster is first drawn.
std::shared_ptr<Texture> Unpack(const Runs& runs) {
  // The runs are captured by value, because the filling happens later, when the caller's runs are
  // gone.
  return std::make_shared<Texture>(PIXELS, [runs](Texture& texture) {
    std::vector<Color32> row;
    row.reserve(PIXELS.x);
    int y = 0;
    for (auto [color, count] : runs) {
      while (count > 0) {
        // Takes no more than the row still has room for. With 1000 pixels in the row, a run of
        // 3000 is split into 280, 1280, 1280 and 160, and the last part waits for the next run.
        const uint32_t taken = std::min(count, static_cast<uint32_t>(PIXELS.x - std::ssize(row)));
        row.insert(row.end(), taken, color);
        count -= taken;
        if (std::ssize(row) < PIXELS.x) continue;
        texture.SetRegion({0, y++}, {PIXELS.x, 1}, row);
        row.clear();
      }
    }
  });
}

}  // namespace

std::vector<SpritePtr> StuntPosters() {
  /// The poster that is up and the painting of the next one; each is made when it is first drawn.
  struct Turns {
    std::vector<std::weak_ptr<Sprite>> sprites;
    // An invalid entry has not been started or has been used up. As the futures come from
    // std::async, destroying the last one waits for a painting still on its worker.
    std::vector<std::shared_future<Runs>> paintings;
    std::weak_ptr<Sprite> shown;

    void Start(size_t index) {
      // One takes several frames to paint, which would spoil the slide that first shows it.
      const std::launch when = Graphics::IsOn() ? std::launch::async : std::launch::deferred;
      // A painting that is pending or finished is kept, so starting twice costs nothing. A
      // deferred one runs inside `get`.
      if (!paintings[index].valid()) paintings[index] = std::async(when, Paint, POSTERS[index]).share();
    }

    std::shared_ptr<Texture> Make(size_t index) {
      Start(index);
      // Emptying the slot frees the runs after unpacking and lets the poster be painted again on a
      // later turn. `get` waits if the worker is not done.
      std::shared_ptr<Texture> texture = Unpack(std::exchange(paintings[index], {}).get());
      const SpritePtr before = shown.lock();
      // The comparison keeps a sprite that is being made again from unloading itself.
      if (before && before != sprites[index].lock()) before->Unload();
      shown = sprites[index];
      Start((index + 1) % paintings.size());
      return texture;
    }
  };
  auto turns = std::make_shared<Turns>();
  turns->paintings.resize(std::size(POSTERS));
  std::vector<SpritePtr> sprites;
  for (size_t index = 0; index < std::size(POSTERS); ++index) {
    // The sprites share the turns, which know them only weakly.
    sprites.push_back(Sprite::Lazy(SIZE, [index, turns] { return turns->Make(index); }));
    turns->sprites.push_back(sprites.back());
  }
  turns->Start(0);
  return sprites;
}

}  // namespace sky

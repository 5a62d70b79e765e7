/*
 * Builds the showroom's scenery around the origin: a round deck with a railing, flags and
 * furniture, a distant stunt ramp and drifting balloons, and, by a separate call, the turntable in
 * the middle. Places on the deck are given as a bearing and a radius, which `Spot` turns into a
 * position, and circular bands come from `Ring`. The deck and the turntable both work from
 * TURNTABLE_RADIUS and DECK_HEIGHT, which makes them meet.
 */
#include "content/models/ShowroomSet.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/models/ModelKit.h"
#include "content/models/PropModels.h"
#include "platform/tween/Tween.h"

namespace sky {
namespace {

constexpr float TURNTABLE_RADIUS = 3.7f;
constexpr float DECK_RADIUS = 12.5f;
constexpr float DECK_HEIGHT = -0.3f;
constexpr int ROUND = 64;  // sides of the large circles

constexpr Color DECK = Color::Hex(0x8FA6D4);
constexpr Color DECK_LIGHT = Color::Hex(0xA3B8E0);
constexpr Color SLATE = Color::Hex(0x2B4170);
constexpr Color PINK = Color::Hex(0xFF5FA2);
constexpr Color PENNANTS[] = {Swatch::RED, Swatch::AMBER, Swatch::TEAL, Swatch::IVORY, Swatch::BLUE};

/// On the deck, `bearing` degrees from straight behind the stage. Seen from the front, positive is to the right.
Vec3 Spot(float bearing, float radius, float height = 0) {
  // Bearing 0 gives a point at -Z and 180 one at +Z, the front. DECK_HEIGHT is already added here,
  // so callers pass heights above the deck.
  return FromEuler({0, 180 + bearing, 0}) * FORWARD * radius + UP * (DECK_HEIGHT + height);
}

/// Adds shapes that stand at a spot and face the turntable.
void Stand(MeshBuilder& mesh, float bearing, float radius, const MeshBuilder::Shapes& shapes) {
  mesh.At(Spot(bearing, radius), {0, bearing, 0}, shapes);
}

/// A lathe whose colour may change around it too. Where the profile runs outwards, its faces look up.
void Ring(MeshBuilder& mesh, const std::vector<Vec2>& profile, int sides,
          std::function<Color(int side, int band)> color) {
  // One ring more than there are sides: the last lies on the first and completes the circle.
  // `closed` is false because the profile itself is an open line.
  std::vector<std::vector<Vec3>> rings(sides + 1);
  for (int side = 0; side <= sides; ++side) {
    for (size_t i = 0; i < profile.size(); ++i) {
      const Quat turn = AngleAxis(-360.0f * side / sides, UP);
      rings[side].push_back(turn * Vec3(profile[i].x, profile[i].y, 0));
    }
  }
  mesh.Loft(rings, {.closed = false, .faceColor = std::move(color)});
}

auto Stripes(Color first, Color second, int sidesEach = 1) {
  // Integer division groups the sides: with sidesEach 6, sides 0 to 5 take the first colour and 6
  // to 11 the second. The number of groups should be even, as with 96 / 6 = 16, or two equal
  // stripes meet where the ring closes.
  return [=](int side, int) { return side / sidesEach % 2 ? second : first; };
}

auto Chequers(Color first, Color second) {
  return [=](int side, int band) { return (side + band) % 2 ? second : first; };
}

auto Plain(Color color) { return Stripes(color, color); }

// Each ring starts at the radius where the last one ended and has the same number of sides, so the
// bands share their edges without gaps or overlaps.
void Deck(MeshBuilder& mesh) {
  constexpr float Y = DECK_HEIGHT, R = TURNTABLE_RADIUS;
  Ring(mesh, {{R, Y}, {R + 0.55f, Y}}, ROUND, Plain(Swatch::NAVY));
  Ring(mesh, {{R + 0.55f, Y}, {R + 0.95f, Y}}, ROUND, Stripes(Swatch::AMBER, Swatch::NAVY));
  Ring(mesh, {{R + 0.95f, Y}, {6.2f, Y}, {8, Y}, {10.2f, Y}}, ROUND,
       [](int side, int band) { return (side / 2 + band) % 2 ? DECK : DECK_LIGHT; });
  Ring(mesh, {{10.2f, Y}, {10.45f, Y}}, ROUND, Plain(Swatch::IVORY));
  Ring(mesh, {{10.45f, Y}, {DECK_RADIUS, Y}}, ROUND, Plain(Color::Hex(0x6F88BE)));
  constexpr float D = DECK_RADIUS;
  Ring(mesh, {{D, Y}, {D + 0.1f, Y + 0.42f}, {D + 0.5f, Y + 0.42f}}, ROUND, Stripes(Swatch::RED, Swatch::IVORY));
}

void Railing(MeshBuilder& mesh) {
  constexpr float RADIUS = DECK_RADIUS + 0.3f;
  // The torus takes a plain height, so DECK_HEIGHT is added by hand, whereas `Spot` adds it for
  // the posts. Those start at 0.4, just inside the kerb, whose top is at 0.42.
  mesh.Paint(Swatch::CHROME).Torus({0, DECK_HEIGHT + 1.05f, 0}, RADIUS, 0.05f, ROUND, 4);
  mesh.Around(UP, ROUND / 2, [&] { mesh.Cylinder(Spot(0, RADIUS, 0.4f), Spot(0, RADIUS, 1.05f), 0.04f, 4); });
}

void BothSides(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c) { mesh.Triangle(a, b, c).Triangle(c, b, a); }

void ChequeredFlag(MeshBuilder& mesh, float top) {
  constexpr int COLUMNS = 6, ROWS = 4;
  constexpr float CELL = 0.23f;
  const auto corner = [top](int column, int row) {
    // Multiplying before dividing keeps this in floats. The factor is 0 at column 0, which stays
    // straight along the pole, and 1 at the free edge.
    const float wave = std::sin(column * 1.2f + row * 0.35f) * column / COLUMNS;
    return Vec3(-column * CELL, top - row * CELL - column * 0.02f + wave * 0.06f, wave * 0.22f);
  };
  for (int column = 0; column < COLUMNS; ++column) {
    for (int row = 0; row < ROWS; ++row) {
      mesh.Paint((column + row) % 2 ? Swatch::IVORY : Swatch::NAVY);
      BothSides(mesh, corner(column, row), corner(column + 1, row), corner(column + 1, row + 1));
      BothSides(mesh, corner(column, row), corner(column + 1, row + 1), corner(column, row + 1));
    }
  }
}

void Bunting(MeshBuilder& mesh, Vec3 from, Vec3 to) {
  constexpr int COUNT = 14;
  const auto along = [&](float pennants) {
    const float t = pennants / COUNT;
    // The sag is a parabola, zero at both ends and 2.2 / 4 = 0.55 m in the middle, so neighbouring
    // spans meet at the pole.
    return Lerp(from, to, t) - UP * (2.2f * t * (1 - t));
  };
  for (int i = 0; i < COUNT; ++i) {
    mesh.Paint(PENNANTS[i % std::size(PENNANTS)]);
    BothSides(mesh, along(i + 0.04f), along(i + 0.96f), along(i + 0.5f) - UP * 0.46f);
  }
}

void Flags(MeshBuilder& mesh) {
  constexpr float SPACING = 36, RADIUS = DECK_RADIUS + 0.3f, HEIGHT = 4.9f, LINE = 3.7f;
  // The gap behind the stage leaves the view of the ramp open.
  constexpr float FIRST = 29, LAST = FIRST + 8 * SPACING;
  // Whole numbers of this size are exact in a float, so the loop does reach LAST: nine poles from
  // 29 to 317. No bunting follows the last, which leaves 72 degrees open.
  for (float bearing = FIRST; bearing <= LAST; bearing += SPACING) {
    Stand(mesh, bearing, RADIUS, [&] {
      mesh.Paint(Swatch::IVORY).Cylinder({}, UP * HEIGHT, 0.06f, 6);
      mesh.Paint(Swatch::AMBER).Sphere(UP * HEIGHT, 0.13f, 6);
      ChequeredFlag(mesh, HEIGHT - 0.15f);
    });
    if (bearing < LAST) Bunting(mesh, Spot(bearing, RADIUS, LINE), Spot(bearing + SPACING, RADIUS, LINE));
  }
}

void Workshop(MeshBuilder& mesh) {
  mesh.Paint(Swatch::IVORY).Box({0, 1.6f, 0}, {5.6f, 3.2f, 2.6f}, 0.08f);
  mesh.Paint(Swatch::BLUE).Box({0, 0.3f, 0}, {5.7f, 0.6f, 2.7f}, 0.04f).Box({0, 3.3f, 0}, {6, 0.34f, 3}, 0.08f);
  mesh.Paint(Swatch::NAVY).Box({0.7f, 1.25f, 1.3f}, {3.3f, 2.5f, 0.16f}, 0.04f);
  for (int slat = 0; slat < 6; ++slat) {
    mesh.Paint(slat == 3 ? Swatch::IVORY : Swatch::ORANGE);
    // Slats 0.35 high at steps of 0.385 let the navy panel show through as lines of 0.035 m. The
    // ivory slat is centred at 1.375, behind the emblem at 1.37.
    mesh.Box({0.7f, 0.22f + slat * 0.385f, 1.38f}, {3, 0.35f, 0.1f}, 0.03f);
  }
  mesh.Paint(Swatch::NAVY).Box({-1.85f, 1.65f, 1.3f}, {1.2f, 1.1f, 0.12f}, 0.04f);
  mesh.Paint(0x9BE3FF).Box({-1.85f, 1.65f, 1.34f}, {1, 0.9f, 0.1f});
  for (int strip = 0; strip < 12; ++strip) {
    const float x = (strip - 5.5f) * 0.46f;
    mesh.Paint(strip % 2 ? Swatch::IVORY : Swatch::RED);
    mesh.Beam({x, 3.05f, 1.3f}, {x, 2.68f, 2.1f}, {0.46f, 0.05f}).Box({x, 2.58f, 2.1f}, {0.46f, 0.22f, 0.04f});
  }
  mesh.Paint(Swatch::NAVY).Extrude(OvalOutline({0.7f, 1.37f}, Vec2(0.62f), 20), 1.4f, 1.47f);
  mesh.Paint(Swatch::AMBER).Extrude(StarOutline({0.7f, 1.37f}, 0.5f, 0.22f), 1.45f, 1.52f);
}

void ToolChest(MeshBuilder& mesh) {
  mesh.Paint(Swatch::RED).Box({0, 0.62f, 0}, {1.3f, 1, 0.6f}, 0.05f);
  mesh.Paint(Swatch::GRAPHITE).Box({0, 1.14f, 0}, {1.36f, 0.07f, 0.66f}, 0.02f);
  mesh.Mirrored([&] { mesh.Box({0.5f, 0.06f, 0}, {0.14f, 0.12f, 0.5f}); });
  mesh.Paint(Swatch::CHROME);
  for (int drawer = 0; drawer < 4; ++drawer) mesh.Box({0, 0.3f + drawer * 0.22f, 0.31f}, {1, 0.045f, 0.04f});
}

void FuelPump(MeshBuilder& mesh) {
  mesh.Paint(Swatch::NAVY).Box({0, 0.08f, 0}, {1, 0.16f, 0.75f}, 0.03f);
  mesh.Paint(Swatch::TEAL).Box({0, 0.95f, 0}, {0.8f, 1.6f, 0.55f}, 0.1f);
  mesh.Paint(Swatch::IVORY).Box({0, 1.35f, 0.26f}, {0.56f, 0.42f, 0.08f}, 0.02f).Sphere({0, 1.95f, 0}, 0.25f, 10);
  mesh.Paint(Swatch::AMBER).Extrude(StarOutline({0, 0.68f}, 0.22f, 0.1f), 0.27f, 0.3f);
  mesh.Paint(Swatch::RUBBER)
      .Tube({{0.4f, 1.4f, 0}, {0.62f, 1.1f, 0}, {0.66f, 0.5f, 0}, {0.54f, 0.36f, 0}, {0.44f, 0.9f, 0.1f}}, 0.04f);
}

void Furniture(MeshBuilder& mesh) {
  struct Placed {
    Prop prop;
    float bearing, radius, scale = 1;
  };
  constexpr Placed PROPS[] = {
      {Prop::TyreStack, 24, 11.2f},  {Prop::TyreStack, 30, 11.5f},        {Prop::TyreStack, 28, 10.4f, 0.8f},
      {Prop::Cone, 19, 10.6f, 0.8f}, {Prop::Barrel, 63, 11.4f},           {Prop::Barrel, 68, 11.2f},
      {Prop::Cone, 52, 7.4f, 0.8f},  {Prop::Cone, 61, 7.2f, 0.8f},        {Prop::TyreStack, -88, 10.8f},
      {Prop::Barrel, -76, 11.3f},    {Prop::Crate, 104, 11.2f},           {Prop::TyreStack, 112, 11.3f},
      {Prop::Bench, 150, 11.6f},     {Prop::Barrier, 180, 11.5f},         {Prop::Bench, -150, 11.6f},
      {Prop::Barrel, -118, 11.4f},   {Prop::TyreStack, -124, 11.4f, 0.9f}};
  for (const auto& [prop, bearing, radius, scale] : PROPS) {
    mesh.At(Spot(bearing, radius), {0, bearing, 0}, Vec3(scale), [&] { mesh.Append(*PropMesh(prop)); });
  }
  for (const float bearing : {54.0f, 86.0f, 132.0f, -100.0f, -135.0f}) {
    Stand(mesh, bearing, 11.4f, [&] {
      mesh.Paint(Swatch::IVORY).Cone({}, UP * 0.6f, 0.5f, 0.68f, 10);
      // The yaw depends on the bearing so that the palms lean different ways: 54 gives 378, in
      // effect 18 degrees, and 86 gives 602, in effect 242. The trunk is sunk 0.05 m into the pot.
      mesh.At(UP * 0.55f, {0, bearing * 7, 0}, Vec3(0.6f), [&] { mesh.Append(*PropMesh(Prop::PalmTree)); });
    });
  }
  Stand(mesh, -54, 10.9f, [&] { Workshop(mesh); });
  Stand(mesh, -31, 10.6f, [&] { ToolChest(mesh); });
  Stand(mesh, 41, 11, [&] { FuelPump(mesh); });
}

/// A striped slab along a path of poses.
void Road(MeshBuilder& mesh, const std::vector<Pose>& path) {
  // The section is a closed outline, and face n runs from point n to the next. The points at -0.25
  // and 0.25 lie on the flat road just to bound the centre stripe, face 3; faces 2 and 4 are the
  // lanes and 8 is the underside. Adding or removing a point means renumbering the colours below.
  constexpr Vec2 SECTION[] = {{-5, 0.9f}, {-4.1f, 0.9f}, {-4, 0},   {-0.25f, 0}, {0.25f, 0},
                              {4, 0},     {4.1f, 0.9f},  {5, 0.9f}, {5, -0.7f},  {-5, -0.7f}};
  std::vector<std::vector<Vec3>> rings;
  for (const Pose& pose : path) {
    auto& ring = rings.emplace_back();
    for (const Vec2& point : SECTION) ring.push_back(pose.position + pose.rotation * Vec3(point, 0));
  }
  const auto color = [](int ring, int point) {
    if (point == 2 || point == 4) return Swatch::ORANGE;
    if (point == 3) return ring % 2 ? Swatch::IVORY : Swatch::ORANGE;
    if (point == 8) return Swatch::AMBER;
    return ring % 2 ? Swatch::IVORY : Swatch::RED;
  };
  mesh.Loft(rings, {.faceColor = color});
}

/// Runs along +Z from the origin: a dive, a loop and a kicker.
void StuntRamp(MeshBuilder& mesh) {
  struct Stretch {
    int steps;
    float pitchEach, sideEach = 0;
  };
  constexpr float STEP = 2.8f;
  // Degrees add up over a stretch: 6 * 7 = 42 is the dive, 10 * -4.2 levels it out, 30 * -12 =
  // -360 is the loop and 8 * -4 the kicker. The loop drifts 30 * 0.42 = 12.6 m sideways, so its
  // exit clears its entry on a road 10 m wide.
  constexpr Stretch STRETCHES[] = {{4, 0},           {6, 7}, {9, 0},  {10, -4.2f}, {3, 0},
                                   {30, -12, 0.42f}, {4, 0}, {8, -4}, {2, 0}};
  std::vector<Pose> path{{}};
  float pitch = 0;
  for (const auto& [steps, pitchEach, sideEach] : STRETCHES) {
    for (int i = 0; i < steps; ++i) {
      // The stride is taken at the pitch halfway between the old and the new one, along the chord
      // of the arc, which lets the loop come round to its starting height. The pose itself gets
      // the full new pitch.
      const Vec3 stride = AngleAxis(pitch + pitchEach / 2, RIGHT) * FORWARD * STEP + RIGHT * sideEach;
      pitch += pitchEach;
      path.push_back({path.back().position + stride, AngleAxis(pitch, RIGHT)});
    }
  }
  Road(mesh, path);
  mesh.Paint(Swatch::IVORY);
  // These are indices into the path, where the loop takes 32 to 62, so no pillar is attached to
  // it. Changing the steps of a stretch shifts the poses after it.
  for (const size_t at : {2, 14, 24, 31, 64, 73}) {
    const Vec3 foot = path[at].position - UP * 0.7f;
    mesh.Cone(foot - UP * 130.0f, foot, 2.2f, 0.9f, 8);
  }
}

void Balloon(MeshBuilder& mesh, Color color) {
  mesh.Crease(MeshBuilder::SMOOTH);
  Ring(mesh, {{0, 7.4f}, {1.3f, 7.15f}, {2.35f, 6.35f}, {2.8f, 5.2f}, {2.55f, 3.9f}, {1.6f, 2.5f}, {0.6f, 1.4f}}, 16,
       Stripes(color, Swatch::IVORY));
  mesh.Crease(MeshBuilder::CREASED).Paint(0xA9713C).Box({0, 0.3f, 0}, {0.9f, 0.6f, 0.9f});
  mesh.Around(UP, 4, [&] { mesh.Cylinder({0.4f, 0.6f, 0.4f}, {0.42f, 1.45f, 0.42f}, 0.04f, 3); });
}

void AddBalloons(GameObject& parent) {
  const struct {
    Vec3 place;
    Color color;
    float riseSeconds;
  } balloons[] = {
      {Spot(33, 95, 9), PINK, 7}, {Spot(-14, 170, 19), Swatch::TEAL, 9}, {Spot(-160, 80, 5), Swatch::AMBER, 8}};
  for (const auto& [place, color, riseSeconds] : balloons) {
    // The colour is part of the name because each colour needs a shared mesh of its own.
    const auto mesh = SharedMesh("Showroom/balloon" + color.ToHexRgb(), [color](MeshBuilder& m) { Balloon(m, color); });
    MeshRenderer& balloon = AddModelPart(parent, "balloon", mesh, Finish::Matte, place);
    balloon.castsShadow = false;
    // Yoyo plays the rise backwards too, so a full cycle takes twice riseSeconds: 14, 18 and 16
    // seconds, which keeps the balloons out of step.
    Tweens::LocalMove(balloon.GetTransform(), place + UP * 2.5f, riseSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(LOOP_FOREVER, LoopType::Yoyo);
  }
}

MeshRenderer& AddPiece(GameObject& parent, const std::string& name, Finish finish, void (*model)(MeshBuilder&)) {
  MeshRenderer& piece = AddModelPart(parent, name, SharedMesh("Showroom/" + name, model), finish);
  piece.castsShadow = false;
  return piece;
}

}  // namespace

void BuildShowroomSet(GameObject& parent) {
  AddPiece(parent, "deck", Finish::Matte, Deck);
  AddPiece(parent, "railing", Finish::Matte, Railing);
  AddPiece(parent, "flags", Finish::Matte, Flags);
  AddPiece(parent, "furniture", Finish::Matte, Furniture).castsShadow = true;

  Transform& ramp = AddPiece(parent, "ramp", Finish::Matte, StuntRamp).GetTransform();
  ramp.SetLocalPosition({22, 30, -195});
  ramp.SetLocalEulerAngles({0, -58, 0});

  AddBalloons(parent);
}

void BuildTurntable(GameObject& parent) {
  // Has to be constexpr: `AddPiece` takes a plain function pointer, so the lambdas below can't
  // capture.
  constexpr float R = TURNTABLE_RADIUS;
  AddPiece(parent, "disc", Finish::Plastic, [](MeshBuilder& mesh) {
    Ring(mesh, {{0, 0}, {R - 0.62f, 0}}, 96, Stripes(SLATE, SLATE.Shaded(1.18f), 6));
    Ring(mesh, {{R - 0.54f, 0}, {R - 0.33f, 0}, {R - 0.12f, 0}}, 96, Chequers(Swatch::IVORY, Swatch::NAVY));
    Ring(mesh, {{R - 0.12f, 0}, {R - 0.03f, 0}, {R + 0.03f, -0.07f}}, 96, Plain(Swatch::CHROME));
    Ring(mesh, {{R + 0.03f, -0.17f}, {R + 0.14f, DECK_HEIGHT}}, 96, Plain(SLATE));
  });
  // Fills the two gaps that the disc leaves, from R - 0.62 to R - 0.54 on top and from -0.07 to
  // -0.17 down the rim. The lights are a separate piece because a piece has one finish; their
  // radii and sides must match the disc's.
  AddPiece(parent, "lights", Finish::Lamp, [](MeshBuilder& mesh) {
    Ring(mesh, {{R - 0.62f, 0}, {R - 0.54f, 0}}, 96, Plain(Swatch::TEAL));
    Ring(mesh, {{R + 0.03f, -0.07f}, {R + 0.03f, -0.17f}}, 96, Plain(Swatch::TEAL));
  });
}

}  // namespace sky

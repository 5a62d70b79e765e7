/*
 * Holds the figures and trimmings of the cars. A row of DESIGNS gives a car's body sections,
 * axles, seat, pipes and paint, and names the Dress function that adds its lamps, grilles, bumpers
 * and extras to a Coachwork. CarDesignOf hands out a row by car id; one caller measures it and
 * another builds meshes from it. Sizes are metres in the car's own space. Apart from the buggy's
 * axles the Dress functions use literals matched to their row, so a changed row needs its Dress
 * function looked at too.
 */
#include "content/models/Coachwork.h"

namespace sky {
namespace {

using namespace Swatch;
using enum Coachwork::Side;

constexpr Color HEADLAMP = Coachwork::HEADLAMP, TAIL_LAMP = Coachwork::TAIL_LAMP, INDICATOR = Coachwork::INDICATOR;

// Outlines are flat, and their two axes depend on the side: x and height on Front and Rear, z and
// height on Flank, x and z on Top. So the Flank sticker here runs from z -0.75 to 0.75, between
// 0.21 and 0.35 m up.
void DressHatchback(Coachwork& car) {
  car.Stripe(0.15f, 0.18f, IVORY);
  car.ArchFlares(car.trim, RUBBER, 0.035f);
  car.Mirrors();
  car.Door(-0.42f, 0.6f);
  car.Sticker(Flank, RectOutline({0, 0.28f}, {1.5f, 0.14f}), RUBBER);

  // The dark shape is larger than the lamp that follows, from x 0.37 against 0.42, and what stays
  // uncovered makes its rim. Move the two together.
  car.Sticker(Front, {{0.37f, 0.6f}, {0.42f, 0.73f}, {0.8f, 0.81f}, {0.8f, 0.64f}}, INK, 2);
  car.Lamp(Front, {{0.42f, 0.625f}, {0.45f, 0.71f}, {0.77f, 0.775f}, {0.77f, 0.655f}}, HEADLAMP);
  car.Grille(Front, {0, 0.65f}, {0.64f, 0.09f}, 0);
  car.Grille(Front, {0, 0.45f}, {0.86f, 0.19f}, 2);
  car.RoundLamp(Front, {0.59f, 0.45f}, 0.045f, INDICATOR);
  car.Bumper(Front, 0.29f, 0.1f, RUBBER);

  car.Sticker(Rear, RectOutline({0, 0.84f}, {1.66f, 0.19f}, 0.04f), INK, 2);
  car.Lamp(Rear, {{0.3f, 0.85f}, {0.3f, 0.91f}, {0.8f, 0.91f}, {0.8f, 0.77f}, {0.44f, 0.77f}}, TAIL_LAMP);
  // This indicator lies inside the tail lamp, x 0.51 to 0.73 of the lamp's 0.3 to 0.8, so it takes
  // a higher last figure than the 2 of the dark backing. The pickup and the van keep the two apart
  // and pass none.
  car.Lamp(Rear, RectOutline({0.62f, 0.81f}, {0.22f, 0.035f}), INDICATOR, 4);
  car.NumberPlate(0.63f);
  car.Bumper(Rear, 0.45f, 0.17f, RUBBER);
  // The tilt lifts the rear edge. With half a depth of 0.17 at 8 degrees it comes to about y
  // 1.544, z -1.528, which is where the lamp on the next line sits, so a new angle or depth must
  // move that lamp.
  car.trim.At({0, 1.52f, -1.36f}, {8, 0, 0}, [&] { car.trim.Paint(RUBBER).Box({}, {1.26f, 0.055f, 0.34f}, 0.025f); });
  car.lamps.Paint(TAIL_LAMP).Box({0, 1.545f, -1.53f}, {0.4f, 0.025f, 0.02f});
}

void DressMuscleCar(Coachwork& car) {
  car.Stripe(0.19f, 0.26f, IVORY);
  car.ArchFlares(car.paint, WHITE, 0.035f);
  car.Mirrors();
  car.Door(-0.62f, 0.55f);
  car.trim.Paint(CHROME).Mirrored([&] { car.trim.Capsule({0.98f, 0.27f, -0.75f}, {0.98f, 0.27f, 0.8f}, 0.055f, 6); });

  // The supercharger stands through the bonnet.
  car.trim.Paint(STEEL).Box({0, 1.03f, 1.25f}, {0.44f, 0.16f, 0.56f}, 0.04f);
  car.trim.Paint(CHROME).Box({0, 1.16f, 1.3f}, {0.5f, 0.14f, 0.46f}, 0.05f);
  for (float x : {-0.14f, 0.0f, 0.14f}) car.trim.Paint(RED).Cylinder({x, 1.16f, 1.5f}, {x, 1.16f, 1.545f}, 0.052f, 8);

  car.Grille(Front, {0, 0.68f}, {1.66f, 0.25f}, 0);
  car.Sticker(Front, RectOutline({0, 0.68f}, {0.7f, 0.025f}), CHROME, 3);
  for (float x : {0.48f, 0.69f}) car.Lamp(Front, OvalOutline({x, 0.68f}, Vec2(0.085f), 10), HEADLAMP);
  car.Bumper(Front, 0.47f, 0.13f, CHROME);
  car.trim.Paint(INK).Box({0, 0.29f, 2.06f}, {1.6f, 0.05f, 0.36f}, 0.02f);

  car.Grille(Rear, {0, 0.8f}, {1.68f, 0.22f}, 0);
  for (float x : {0.33f, 0.51f, 0.69f}) car.Lamp(Rear, RectOutline({x, 0.8f}, {0.14f, 0.15f}, 0.025f), TAIL_LAMP);
  car.NumberPlate(0.79f);
  car.Bumper(Rear, 0.58f, 0.14f, CHROME);
  car.trim.At({0, 1.06f, -2.1f}, {28, 0, 0}, [&] { car.trim.Paint(INK).Box({}, {1.62f, 0.045f, 0.3f}, 0.02f); });
}

void DressPickup(Coachwork& car) {
  // The flare's size goes with how far the tyre stands out past the body. Here that is 0.88 + 0.38
  // / 2 = 1.07 against 0.98, so 0.09 with a flare of 0.08; the hatchback has 0.95 against 0.91 and
  // a flare of 0.035.
  car.ArchFlares(car.trim, RUBBER, 0.08f);
  car.Mirrors();
  car.Door(-0.4f, 0.72f);
  car.Sticker(Flank, RectOutline({0, 1.12f}, {4.2f, 0.07f}), IVORY);
  car.trim.Paint(STEEL).Mirrored([&] { car.trim.Box({1.0f, 0.43f, 0}, {0.2f, 0.06f, 1.5f}, 0.025f); });

  // Paint sets the builder's current colour and returns the same builder, so the hoop and its
  // stays are chrome without naming it again. The calls after the spot lamps each name their own.
  MeshBuilder& trim = car.trim.Paint(CHROME);
  trim.Tube({{-0.8f, 1.25f, -0.82f},
             {-0.72f, 1.85f, -0.78f},
             {-0.58f, 1.98f, -0.76f},
             {0.58f, 1.98f, -0.76f},
             {0.72f, 1.85f, -0.78f},
             {0.8f, 1.25f, -0.82f}},
            0.05f);
  trim.Mirrored([&] { trim.Cylinder({0.72f, 1.85f, -0.8f}, {0.86f, 1.27f, -1.6f}, 0.045f, 6); });
  for (float x : {0.16f, 0.46f}) car.SpotLamp({x, 2.1f, -0.7f}, 0.11f);
  // By the design's sections the bed's floor is at 1.28 - 0.28 = 1.0. The spare wheel's underside
  // is just above it, at 1.17 - 0.12 = 1.05, and its hub starts at the same height.
  trim.Paint(RUBBER).Torus({0, 1.17f, -1.45f}, 0.3f, 0.12f, 12, 5);
  trim.Paint(STEEL).Cylinder({0, 1.05f, -1.45f}, {0, 1.2f, -1.45f}, 0.22f, 8);

  car.Sticker(Front, RectOutline({0, 0.92f}, {1.0f, 0.4f}, 0.06f), CHROME);
  car.Grille(Front, {0, 0.92f}, {0.9f, 0.32f}, 3, STEEL);
  car.Sticker(Front, RectOutline({0.71f, 0.95f}, {0.34f, 0.29f}, 0.04f), INK, 2);
  car.Lamp(Front, RectOutline({0.71f, 0.99f}, {0.27f, 0.14f}, 0.02f), HEADLAMP);
  car.Lamp(Front, RectOutline({0.71f, 0.865f}, {0.27f, 0.055f}), INDICATOR);
  car.Bumper(Front, 0.6f, 0.23f, STEEL);

  car.Sticker(Rear, RectOutline({0.8f, 1.02f}, {0.22f, 0.42f}, 0.03f), INK, 2);
  car.Lamp(Rear, RectOutline({0.8f, 1.08f}, {0.16f, 0.23f}), TAIL_LAMP);
  car.Lamp(Rear, RectOutline({0.8f, 0.89f}, {0.16f, 0.09f}), INDICATOR);
  car.Sticker(Rear, RectOutline({0, 1.1f}, {1.26f, 0.16f}, 0.03f), IVORY);
  car.Sticker(Rear, RectOutline({0, 1.1f}, {0.3f, 0.06f}), INK, 2);
  car.NumberPlate(0.86f);
  car.Bumper(Rear, 0.63f, 0.2f, STEEL);
}

void DressRallyCar(Coachwork& car) {
  car.ArchFlares(car.paint, WHITE, 0.08f);
  car.Mirrors();
  car.Stripe(0, 0.34f, BLUE);
  car.Stripe(0.23f, 0.08f, RED);
  // Both bands lean forward by 0.55 over a rise of 0.65, and the red one keeps 0.06 ahead of the
  // blue, so the edges stay parallel. At the roundel's height of 0.63 the blue band runs from
  // about z -0.47 to 0.08, which puts the roundel in its middle.
  car.Sticker(Flank, {{-0.75f, 0.3f}, {-0.2f, 0.95f}, {0.35f, 0.95f}, {-0.2f, 0.3f}}, BLUE);
  car.Sticker(Flank, {{-0.14f, 0.3f}, {0.41f, 0.95f}, {0.58f, 0.95f}, {0.03f, 0.3f}}, RED);
  car.Roundel({-0.2f, 0.63f}, 0.19f, NAVY);
  car.trim.Paint(BLUE).Box({0, 1.54f, -0.1f}, {0.36f, 0.1f, 0.36f}, 0.035f);
  car.trim.Paint(INK).Box({0, 1.55f, 0.08f}, {0.26f, 0.045f, 0.02f});
  car.Sticker(Top, RectOutline({0.45f, 1.25f}, {0.2f, 0.34f}, 0.04f), INK);
  car.trim.Paint(RED).Mirrored([&] {
    // The flaps hang behind the wheels: the tyres end at -1.22 - 0.38 = -1.6 and 1.27 - 0.38 =
    // 0.89. These are literals, so a change to this car's axles or wheel radius does not move
    // them.
    for (float z : {-1.76f, 0.76f}) car.trim.Box({0.87f, 0.27f, z}, {0.3f, 0.3f, 0.025f});
  });

  car.Sticker(Front, RectOutline({0.62f, 0.68f}, {0.36f, 0.15f}, 0.03f), INK, 2);
  car.Lamp(Front, RectOutline({0.62f, 0.68f}, {0.3f, 0.1f}, 0.02f), HEADLAMP);
  car.Grille(Front, {0, 0.47f}, {1.1f, 0.18f}, 1);
  for (float x : {0.115f, 0.345f}) car.SpotLamp({x, 0.74f, 2.14f - x * 0.1f}, 0.11f);
  car.Bumper(Front, 0.33f, 0.11f, BLUE);

  car.Grille(Rear, {0, 0.83f}, {1.6f, 0.22f}, 0);
  for (float x : {0.44f, 0.66f}) car.Lamp(Rear, OvalOutline({x, 0.83f}, Vec2(0.085f), 10), TAIL_LAMP);
  car.NumberPlate(0.82f);
  car.Bumper(Rear, 0.55f, 0.18f, BLUE);
  car.Wing({0, 1.36f, -1.88f}, 1.62f, 0.4f, BLUE, RED);
}

void DressBuggy(Coachwork& car) {
  MeshBuilder& trim = car.trim;
  car.Wishbones();
  car.Sticker(Top, RectOutline({0, 1.2f}, {0.26f, 1.3f}), INK);
  car.Roundel({-0.05f, 0.7f}, 0.17f, ORANGE);

  trim.Paint(RUBBER).Mirrored([&] {
    trim.Tube({{0.58f, 0.92f, 0.66f},
               {0.5f, 1.58f, 0.22f},
               {0.49f, 1.66f, 0.05f},
               {0.49f, 1.66f, -0.62f},
               {0.5f, 1.56f, -0.8f},
               {0.48f, 0.95f, -1.55f}},
              0.045f);
    trim.Cylinder({0.49f, 1.66f, -0.62f}, {0.62f, 0.95f, -0.66f}, 0.045f, 6);
    trim.Tube({{0.6f, 0.5f, 0.6f}, {0.9f, 0.52f, 0.4f}, {0.9f, 0.52f, -0.35f}, {0.6f, 0.5f, -0.55f}}, 0.04f);
    // The dampers take their z from the design, so they follow the axles when the row changes; the
    // cage does not. The red sleeve covers the rod from 25 to 85 per cent of its length, so chrome
    // shows at both ends.
    for (float axle : {car.design.rearAxle, car.design.frontAxle}) {
      const Vec3 foot(0.74f, 0.52f, axle), head(0.44f, 0.98f, axle);
      trim.Paint(CHROME).Cylinder(foot, head, 0.03f, 5);
      trim.Paint(RED).Cylinder(Lerp(foot, head, 0.25f), Lerp(foot, head, 0.85f), 0.07f, 8);
    }
  });
  // White in the paint mesh shows as the car's own colour, because BuildCarModel puts the paint on
  // that mesh's material. The design has no cabin, so this panel, just wide enough to cover the
  // tubes, is the whole roof.
  car.paint.Paint(WHITE).Box({0, 1.7f, -0.27f}, {1.08f, 0.06f, 0.92f}, 0.028f);
  for (float x : {0.13f, 0.38f}) car.SpotLamp({x, 1.8f, 0.22f}, 0.1f);
  car.SpotLamp({0.3f, 0.88f, 1.55f}, 0.13f);
  trim.Paint(RUBBER).Tube({{-0.3f, 0.5f, 1.6f}, {-0.45f, 0.55f, 1.85f}, {0.45f, 0.55f, 1.85f}, {0.3f, 0.5f, 1.6f}},
                          0.05f);

  // The engine sits in the open behind the seat.
  trim.Paint(GRAPHITE).Box({0, 1.06f, -1.2f}, {0.56f, 0.3f, 0.6f}, 0.05f);
  trim.Mirrored([&] {
    trim.Paint(RED).Box({0.27f, 1.18f, -1.2f}, {0.16f, 0.14f, 0.52f}, 0.04f);
    trim.Paint(CHROME).Cylinder({0.1f, 1.2f, -1.2f}, {0.1f, 1.36f, -1.2f}, 0.085f, 8);
  });
  car.Grille(Rear, {0, 0.72f}, {0.44f, 0.24f}, 2);
  car.RoundLamp(Rear, {0.37f, 0.74f}, 0.08f, TAIL_LAMP);
  car.Bumper(Rear, 0.5f, 0.1f, RUBBER);
  car.Wing({0, 1.52f, -1.62f}, 1.36f, 0.36f, ORANGE, RUBBER);
}

void DressVan(Coachwork& car) {
  car.ArchFlares(car.paint, WHITE, 0.035f);
  car.Mirrors();
  car.Door(-0.3f, 0.72f);
  car.Sticker(Roof, RectOutline({}, {3, 6}), IVORY);
  car.Sticker(Flank, RectOutline({0, 1.07f}, {4.3f, 0.1f}), IVORY);
  car.Sticker(Flank, RectOutline({0, 0.975f}, {4.3f, 0.05f}), AMBER);

  MeshBuilder& trim = car.trim;
  for (float z : {-1.3f, 0.3f}) trim.Paint(GRAPHITE).Box({0, 2.0f, z}, {1.3f, 0.09f, 0.06f});
  // The boards rest on the bars: their undersides are at 2.08 - 0.05 = 2.03, slightly below the
  // bars' tops at 2.045, so no gap shows. Their lengths differ, but both tails end at z -1.85, so
  // the fins can share one z.
  trim.Paint(AMBER).Ellipsoid({-0.3f, 2.08f, -0.5f}, {0.28f, 0.05f, 1.35f}, 10);
  trim.Paint(RED).Ellipsoid({0.3f, 2.08f, -0.6f}, {0.28f, 0.05f, 1.25f}, 10);
  for (float x : {-0.3f, 0.3f}) {
    trim.Paint(IVORY).At({x, 2.1f, -1.5f}, {0, -90, 0}, [&] {
      // The turn of -90 degrees makes the outline's x run along +Z. The fin's foot therefore
      // reaches from z -1.56 to -1.3 and its tip leans back to -1.6, while the extrusion becomes a
      // thickness of 0.024 across the car.
      trim.Extrude({{0.2f, 0}, {-0.1f, 0.2f}, {-0.06f, 0}}, -0.012f, 0.012f);
    });
  }

  car.Sticker(Front, RectOutline({0, 0.82f}, {1.62f, 0.4f}, 0.12f), IVORY);
  car.Grille(Front, {0, 0.82f}, {0.76f, 0.26f}, 3, CHROME);
  car.RoundLamp(Front, {0.59f, 0.82f}, 0.12f, HEADLAMP);
  car.Lamp(Front, RectOutline({0.59f, 0.56f}, {0.22f, 0.06f}), INDICATOR);
  car.Bumper(Front, 0.4f, 0.17f, IVORY);

  car.Sticker(Rear, RectOutline({0, 1.07f}, {1.9f, 0.1f}), IVORY);
  car.Sticker(Rear, RectOutline({0.72f, 0.8f}, {0.2f, 0.36f}, 0.06f), INK, 2);
  car.Lamp(Rear, RectOutline({0.72f, 0.86f}, {0.14f, 0.18f}, 0.03f), TAIL_LAMP);
  car.Lamp(Rear, RectOutline({0.72f, 0.7f}, {0.14f, 0.09f}, 0.03f), INDICATOR);
  car.Grille(Rear, {0, 0.88f}, {0.8f, 0.16f}, 2, CHROME);
  car.NumberPlate(0.67f);
  car.Bumper(Rear, 0.48f, 0.17f, IVORY);
}

void DressSupercar(Coachwork& car) {
  car.Mirrors();
  car.ArchFlares(car.paint, WHITE, 0.02f);
  car.Sticker(Roof, RectOutline({}, {3, 6}), INK);
  car.Sticker(Flank, {{-0.82f, 0.4f}, {-0.86f, 0.76f}, {-0.1f, 0.68f}, {-0.5f, 0.42f}}, INK);
  car.Sticker(Flank, RectOutline({0, 0.24f}, {1.8f, 0.14f}), INK);
  car.Sticker(Top, {{0.1f, 1.3f}, {0.4f, 1.25f}, {0.3f, 1.62f}, {0.1f, 1.72f}}, INK);
  for (float z : {-1.58f, -1.7f, -1.82f}) car.Sticker(Top, RectOutline({0, z}, {0.9f, 0.06f}), INK);

  // These lamps go on Top because the body falls from 0.74 at z 1.5 to 0.5 at the nose, which
  // leaves little height on Front. The pairs are x and z here.
  car.Sticker(Top, {{0.38f, 2.15f}, {0.48f, 1.96f}, {0.78f, 1.84f}, {0.7f, 2.1f}}, INK, 2);
  car.Lamp(Top, {{0.44f, 2.115f}, {0.51f, 1.99f}, {0.73f, 1.9f}, {0.67f, 2.07f}}, HEADLAMP);
  car.Grille(Front, {0, 0.35f}, {0.6f, 0.14f}, 0);
  car.Sticker(Front, {{0.38f, 0.27f}, {0.42f, 0.42f}, {0.78f, 0.46f}, {0.78f, 0.27f}}, INK, 2);
  car.Bumper(Front, 0.22f, 0.07f, INK);

  car.Grille(Rear, {0, 0.66f}, {1.72f, 0.36f}, 0);
  car.Lamp(Rear, RectOutline({0, 0.79f}, {1.6f, 0.04f}), TAIL_LAMP);
  car.Lamp(Rear, {{0.42f, 0.78f}, {0.82f, 0.78f}, {0.8f, 0.66f}, {0.56f, 0.7f}}, TAIL_LAMP);
  car.Diffuser(0.78f);
  car.Wing({0, 1.17f, -2.02f}, 1.8f, 0.38f, INK, AMBER);
}

void DressRacer(Coachwork& car) {
  MeshBuilder &paint = car.paint.Paint(WHITE), &trim = car.trim;
  car.Wishbones();
  car.Sticker(Top, RectOutline({0, 1.5f}, {0.16f, 1.9f}), IVORY);

  // Side pods, and the air box that tapers away behind the driver's head.
  const auto pod = [](Vec3 center, Vec2 size) {
    // The outline takes the centre's x and y, and each point then gets its z, so a ring is an
    // upright slice. As all rings come from the same call, their points pair up when Loft joins
    // them.
    std::vector<Vec3> ring;
    for (Vec2 point : RectOutline(center, size, size.y * 0.28f)) ring.emplace_back(point, center.z);
    return ring;
  };
  paint.Mirrored([&] {
    paint.Loft({pod({0.3f, 0.32f, -1.15f}, {0.2f, 0.2f}), pod({0.5f, 0.4f, -0.5f}, {0.52f, 0.38f}),
                pod({0.56f, 0.44f, 0.1f}, {0.56f, 0.44f}), pod({0.56f, 0.46f, 0.42f}, {0.5f, 0.34f})},
               {.capped = true});
  });
  trim.Mirrored([&] {
    trim.Paint(INK).Box({0.6f, 0.46f, 0.42f}, {0.32f, 0.2f, 0.03f}, 0.014f);
    // The strip follows the pod's taper, whose side is at x 0.84 for z 0.1 and 0.76 for z -0.5.
    // Its middle lies just inside that face, so less than 0.01 of it stands out.
    trim.Paint(IVORY).Beam({0.835f, 0.44f, 0.08f}, {0.757f, 0.4f, -0.48f}, {0.02f, 0.1f});
    trim.Paint(IVORY).Box({0.46f, 0.84f, 0.35f}, {0.15f, 0.08f, 0.06f}, 0.02f);
    trim.Paint(INK).Beam({0.44f, 0.82f, 0.35f}, {0.3f, 0.68f, 0.35f}, {0.025f, 0.025f});
  });
  paint.Loft({pod({0, 0.66f, -1.75f}, {0.1f, 0.14f}), pod({0, 0.82f, -1.15f}, {0.3f, 0.42f}),
              pod({0, 0.96f, -0.7f}, {0.4f, 0.62f}), pod({0, 0.98f, -0.55f}, {0.36f, 0.6f})},
             {.capped = true});
  trim.Paint(INK).Box({0, 1.15f, -0.55f}, {0.16f, 0.14f, 0.03f}, 0.014f);
  // This is the same turn as for the van's fins, but about the car's origin, so the outline's
  // pairs can be read directly as z and height.
  trim.Paint(IVORY).At({}, {0, -90, 0}, [&] {
    trim.Extrude({{-0.75f, 1.25f}, {-1.65f, 1.12f}, {-1.7f, 0.7f}}, -0.012f, 0.012f);
  });
  trim.Paint(INK).Box({0, 0.2f, -0.2f}, {1.66f, 0.04f, 1.6f}, 0.015f);
  car.glass.Paint(Color::Hex(0x1D3F63, 0.6f)).Ellipsoid({0, 0.75f, 0.4f}, {0.27f, 0.17f, 0.26f}, 10);

  trim.Mirrored([&] {
    // Each half is built round its own centre and then placed. From x 0.45 its inner end reaches
    // back to about -0.007, so the mirrored halves overlap slightly and leave no slit in the
    // middle.
    trim.At({0.45f, 0.25f, 2.08f}, {7, -6, 0}, [&] {
      trim.Paint(INK).Box({}, {0.92f, 0.04f, 0.42f}, 0.018f);
      trim.Paint(IVORY).Box({0.08f, 0.06f, -0.14f}, {0.72f, 0.03f, 0.16f});
      trim.Paint(AMBER).Box({0.46f, 0.05f, 0}, {0.03f, 0.18f, 0.48f}, 0.012f);
    });
  });
  car.Wing({0, 1.12f, -1.98f}, 1.5f, 0.46f, IVORY, AMBER);
  car.Wing({0, 0.92f, -1.96f}, 1.5f, 0.3f, INK, AMBER);
  car.Diffuser(0.5f);
  car.lamps.Paint(TAIL_LAMP).Box({0, 0.46f, -2.0f}, {0.13f, 0.13f, 0.06f}, 0.02f);
}

// A row's place is its car id, in the order listed at CAR_MODEL_COUNT, so inserting or sorting
// rows changes ids. Sections run from tail to nose, each with z, half width, underside and top. A
// fifth figure is the depth of an opening: the pickup's bed is 0.28 deep from z -2.04 to -0.76.
// Neighbours only 0.02 apart, such as -2.06 and -2.04, make its end walls steep. One row too few
// would still compile and leave an empty design at the end.
const CarDesign DESIGNS[CAR_MODEL_COUNT] = {
    {.sections = {{-1.82f, 0.85f, 0.36f, 0.99f},
                  {-1.64f, 0.91f, 0.28f, 1.03f},
                  {0, 0.9f, 0.24f, 0.99f},
                  {0.9f, 0.91f, 0.24f, 0.96f},
                  {1.5f, 0.91f, 0.26f, 0.87f},
                  {1.72f, 0.87f, 0.26f, 0.8f},
                  {1.86f, 0.79f, 0.28f, 0.73f}},
     .cabin = {{-1.78f, -1.32f, 0.26f, 0.98f, 1.55f, 0.63f, -0.45f, 0.26f}},
     .rearAxle = -1.15f,
     .frontAxle = 1.17f,
     .halfTrack = 0.8f,
     .wheelRadius = 0.37f,
     .wheelWidth = 0.3f,
     .seat = {-0.3f, 0.69f, -0.2f},
     .engineZ = 1.35f,
     .exhausts = {{0.5f, 0.35f, -2.02f}},
     .paint = Color::Hex(0xFF5A1F),
     .dress = DressHatchback},

    {.sections = {{-2.14f, 0.9f, 0.42f, 0.97f},
                  {-1.85f, 0.97f, 0.3f, 1.0f},
                  {-0.7f, 0.96f, 0.24f, 0.96f},
                  {0.7f, 0.95f, 0.24f, 0.95f},
                  {1.9f, 0.95f, 0.28f, 0.9f},
                  {2.14f, 0.9f, 0.32f, 0.85f}},
     .cabin = {{-1.72f, -0.92f, 0.0f, 0.66f, 1.43f, 0.62f, -0.64f, 0.3f}},
     .rearAxle = -1.3f,
     .frontAxle = 1.38f,
     .halfTrack = 0.83f,
     .wheelRadius = 0.39f,
     .wheelWidth = 0.34f,
     .seat = {-0.3f, 0.58f, -0.42f},
     .engineZ = 1.6f,
     .exhausts = {{0.46f, 0.41f, -2.3f}, {0.62f, 0.41f, -2.3f}},
     .paint = Color::Hex(0x1F5FE0),
     .dress = DressMuscleCar},

    {.sections = {{-2.16f, 0.96f, 0.55f, 1.28f},
                  {-2.06f, 0.98f, 0.52f, 1.28f},
                  {-2.04f, 0.98f, 0.52f, 1.28f, 0.28f},
                  {-0.76f, 0.98f, 0.44f, 1.28f, 0.28f},
                  {-0.74f, 0.98f, 0.44f, 1.28f},
                  {1.0f, 0.98f, 0.44f, 1.27f},
                  {1.95f, 0.98f, 0.48f, 1.21f},
                  {2.14f, 0.93f, 0.5f, 1.14f}},
     .cabin = {{-0.66f, -0.58f, 0.5f, 1.04f, 1.92f, 0.7f, -0.4f, 0.12f}},
     .rearAxle = -1.35f,
     .frontAxle = 1.38f,
     .halfTrack = 0.88f,
     .wheelRadius = 0.48f,
     .wheelWidth = 0.38f,
     .seat = {-0.33f, 1.03f, 0.05f},
     .engineZ = 1.55f,
     .exhausts = {{0.62f, 0.46f, -2.3f}},
     .paint = Color::Hex(0xE02A2F),
     .dress = DressPickup},

    {.sections = {{-1.96f, 0.85f, 0.42f, 0.99f},
                  {-1.75f, 0.9f, 0.33f, 1.02f},
                  {0, 0.89f, 0.28f, 0.98f},
                  {0.9f, 0.9f, 0.28f, 0.96f},
                  {1.75f, 0.89f, 0.3f, 0.85f},
                  {1.96f, 0.82f, 0.32f, 0.77f}},
     .cabin = {{-1.5f, -0.92f, 0.24f, 0.92f, 1.5f, 0.62f, -0.42f, 0.14f}},
     .rearAxle = -1.22f,
     .frontAxle = 1.27f,
     .halfTrack = 0.83f,
     .wheelRadius = 0.38f,
     .wheelWidth = 0.31f,
     .seat = {-0.3f, 0.65f, -0.18f},
     .engineZ = 1.4f,
     .exhausts = {{0.52f, 0.39f, -2.14f}},
     .paint = Color::Hex(0xF4F6FA),
     .dress = DressRallyCar},

    {.sections = {{-1.55f, 0.52f, 0.5f, 0.92f},
                  {-1.1f, 0.58f, 0.42f, 0.96f},
                  {-0.66f, 0.68f, 0.4f, 0.98f},
                  {-0.6f, 0.68f, 0.4f, 0.98f, 0.36f},
                  {0.42f, 0.68f, 0.4f, 0.95f, 0.36f},
                  {0.5f, 0.67f, 0.4f, 0.97f},
                  {1.1f, 0.52f, 0.42f, 0.88f},
                  {1.6f, 0.42f, 0.48f, 0.72f}},
     .rearAxle = -1.12f,
     .frontAxle = 1.2f,
     .halfTrack = 0.92f,
     .wheelRadius = 0.46f,
     .wheelWidth = 0.4f,
     .hasArches = false,
     .seat = {0, 0.78f, -0.22f},
     .engineZ = -1.2f,
     .exhausts = {{0.17f, 1.04f, -1.78f}},
     .paint = Color::Hex(0x7ED321),
     .dress = DressBuggy},

    {.sections = {{-2.0f, 0.9f, 0.38f, 1.18f},
                  {-1.8f, 0.96f, 0.3f, 1.2f},
                  {1.5f, 0.96f, 0.28f, 1.19f},
                  {1.85f, 0.94f, 0.3f, 1.13f},
                  {2.02f, 0.87f, 0.32f, 1.03f}},
     .cabin = {{-2.02f, -1.84f, 1.12f, 1.62f, 1.97f, 0.74f, 0.08f, 0.75f}},
     .rearAxle = -1.25f,
     .frontAxle = 1.3f,
     .halfTrack = 0.84f,
     .wheelRadius = 0.39f,
     .wheelWidth = 0.31f,
     .seat = {-0.34f, 1.0f, 0.62f},
     .engineZ = 1.8f,
     .exhausts = {{0.55f, 0.33f, -2.18f}},
     .paint = Color::Hex(0x14BFB4),
     .dress = DressVan},

    {.sections = {{-2.06f, 0.92f, 0.34f, 0.87f},
                  {-1.8f, 1.0f, 0.24f, 0.9f},
                  {-0.7f, 0.99f, 0.19f, 0.86f},
                  {0, 0.95f, 0.19f, 0.8f},
                  {0.9f, 0.98f, 0.19f, 0.79f},
                  {1.5f, 0.99f, 0.2f, 0.74f},
                  {1.95f, 0.93f, 0.21f, 0.63f},
                  {2.16f, 0.8f, 0.23f, 0.5f}},
     .cabin = {{-1.52f, -0.62f, 0.24f, 1.16f, 1.27f, 0.57f, -0.42f, 0.22f}},
     .rearAxle = -1.33f,
     .frontAxle = 1.32f,
     .halfTrack = 0.85f,
     .wheelRadius = 0.37f,
     .wheelWidth = 0.34f,
     .seat = {-0.26f, 0.42f, -0.14f},
     .engineZ = -1.65f,
     .exhausts = {{0.11f, 0.6f, -2.22f}},
     .paint = Color::Hex(0xFFC400),
     .dress = DressSupercar},

    {.sections = {{-1.88f, 0.24f, 0.26f, 0.6f},
                  {-1.1f, 0.34f, 0.2f, 0.68f},
                  {-0.56f, 0.44f, 0.2f, 0.74f},
                  {-0.5f, 0.44f, 0.2f, 0.74f, 0.3f},
                  {0.25f, 0.43f, 0.2f, 0.72f, 0.3f},
                  {0.31f, 0.42f, 0.2f, 0.72f},
                  {0.9f, 0.32f, 0.24f, 0.68f},
                  {1.6f, 0.23f, 0.27f, 0.56f},
                  {2.15f, 0.14f, 0.27f, 0.38f}},
     .rearAxle = -1.42f,
     .frontAxle = 1.38f,
     .halfTrack = 0.86f,
     .wheelRadius = 0.39f,
     .wheelWidth = 0.42f,
     .hasArches = false,
     .seat = {0, 0.42f, -0.2f},
     .engineZ = -1.2f,
     .exhausts = {{0.16f, 0.62f, -2.04f}},
     .paint = Color::Hex(0x9B35F0),
     .dress = DressRacer},
};

}  // namespace

const CarDesign& CarDesignOf(int carId) {
  // This has to come before the lookup, since a plain array does not check its index and -1 or 8
  // would read outside it. The returned reference stays valid for the whole run.
  CheckModelId("car", carId, CAR_MODEL_COUNT);
  return DESIGNS[carId];
}

}  // namespace sky

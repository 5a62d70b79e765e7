/*
 * Appends the shapes around a road to a caller's MeshBuilder and turns a filled builder into a
 * scene object. The modelling functions keep nothing between calls, so a caller can gather many
 * shapes in one builder, each moved into place with `At`, before `AddStaticModel` builds them as
 * one mesh. Paint stays set on the builder from one shape to the next, so the order of painting
 * and adding matters.
 */
#include "content/track/TrackModels.h"

#include <glm/gtc/matrix_transform.hpp>

namespace sky {

// Turns first and moves second, so the position is not itself rotated.
Mat4 Placement(const Pose& pose) { return glm::translate(Mat4(1), pose.position) * glm::mat4_cast(pose.rotation); }

GameObject& CreateChildAt(GameObject& parent, std::string name, const Pose& pose) {
  GameObject& child = parent.CreateChild(std::move(name), pose.position);
  child.GetTransform().SetLocalRotation(pose.rotation);
  return child;
}

MeshRenderer& AddStaticModel(GameObject& parent, std::string name, const MeshBuilder& mesh, Finish finish) {
  std::shared_ptr<Mesh> built = mesh.Build();
  built->isStatic = true;
  return AddModelPart(parent, std::move(name), std::move(built), finish);
}

// Both outlines start at x = 0.08, the face of the 0.16 thick mast. The trim's upper edge is the
// cloth's lower one, so a change to either must be made in both.
void ModelSailFlag(MeshBuilder& mesh, Color cloth, Color trim) {
  mesh.Paint(Swatch::CHROME).Beam({}, {0, 6.6f, 0}, {0.16f, 0.16f});
  mesh.Paint(cloth).Extrude({{0.08f, 2.7f}, {0.08f, 6.6f}, {0.9f, 6.4f}, {1.5f, 5.5f}, {1.5f, 3.2f}}, -0.03f, 0.03f);
  mesh.Paint(trim).Extrude({{0.08f, 1.9f}, {0.08f, 2.7f}, {1.5f, 3.2f}, {1.5f, 2.4f}}, -0.03f, 0.03f);
}

void ModelArrowBoard(MeshBuilder& mesh, const TrackPalette& palette) {
  // Low and set out beyond the rail on an arm, so that a car that hugs the rail still sees the road past a row of
  // them.
  constexpr float OUT = 2.2f;
  mesh.Paint(Swatch::CHROME).Beam({0, 0.2f, 0}, {OUT, 0.2f, 0}, {0.14f, 0.14f});
  mesh.At({OUT, 0, 0}, {0, 20, 0}, [&] {
    mesh.Paint(Swatch::CHROME).Beam({}, {0, 0.5f, 0}, {0.14f, 0.14f});
    mesh.Paint(Swatch::NAVY).Box({0, 1.15f, 0}, {2, 1.3f, 0.2f});
    for (const float x : {-0.42f, 0.42f}) {
      // The board's face towards the coming car is at z = -0.1. The arrows run from -0.16 to
      // -0.08, so they stand 0.06 proud of it and have no face in its plane.
      const Outline arrow{{x - 0.5f, 1.15f},  {x, 1.67f},         {x + 0.45f, 1.67f},
                          {x - 0.05f, 1.15f}, {x + 0.45f, 0.63f}, {x, 0.63f}};
      mesh.Paint(palette.accent).Extrude(arrow, -0.16f, -0.08f);
    }
  });
}

void ModelBunting(MeshBuilder& mesh, const TrackPalette& palette, Vec3 from, Vec3 to) {
  const Color colors[] = {palette.accent, palette.stripe, palette.marks, Swatch::TEAL};
  // Rounds down, so a pennant is at least 1.2 wide: 13 m gives 10 of 1.3 m. Points closer than 1.2
  // m give none, and `point`, which divides by the count, is then not called.
  const int count = static_cast<int>(glm::distance(from, to) / 1.2f);
  const auto point = [&](int i) {
    const float t = static_cast<float>(i) / count;
    // The sag is nothing at both ends and deepest half way, at 5 * 0.25 = 1.25 m.
    return Lerp(from, to, t) - UP * (5 * t * (1 - t));
  };
  for (int i = 0; i < count; ++i) {
    const Vec3 a = point(i), b = point(i + 1), tip = (a + b) / 2.0f - UP * 1.1f;
    // Added in both windings, so that a flat pennant shows from either side.
    mesh.Paint(colors[i % std::size(colors)]).Triangle(a, b, tip).Triangle(b, a, tip);
  }
}

void ModelBeacon(MeshBuilder& mesh, const TrackPalette& palette) {
  const Color dark = palette.stripe;
  mesh.Lathe({{0.7f, -1.5f}, {0.62f, 1.5f}, {0.56f, 3}, {0.5f, 4.5f}, {0.44f, 6}}, 8,
             {dark, palette.marks, dark, palette.marks});
  mesh.Paint(palette.accent).Sphere({0, 6.8f, 0}, 1.1f, 8);
}

void ModelPylon(MeshBuilder& mesh, const TrackPalette& palette, Vec3 left, Vec3 right, float floorHeight) {
  const Vec3 middle = (left + right) / 2.0f;
  // The fork hangs 14 below the lower tip. With tips at 0 and a floor at -90 it is at -14, and the
  // column is 76 high.
  const Vec3 fork(middle.x, std::min(left.y, right.y) - 14, middle.z);
  const float height = fork.y - floorHeight;
  mesh.Paint(Swatch::IVORY);
  // The arms start 2 below the fork while the column ends 1 above it, so the joint is buried. At
  // the other end they run 0.8 past the tips, into what they carry.
  for (const Vec3& tip : {left, right}) mesh.Cone(fork - UP * 2.0f, tip + UP * 0.8f, 1.7f, 1.2f, 4);
  mesh.At({fork.x, floorHeight, fork.z}, {}, [&] {
    // The foot's heights count from the floor and the neck's from the fork. They keep their order
    // while `height` is above 14, which means tips more than 28 above the floor.
    mesh.Lathe({{9, -2}, {8, 5}, {4.2f, 7}, {2.4f, height - 7}, {3, height - 6}, {2.4f, height + 1}}, 6,
               {palette.slab, palette.slab, Swatch::IVORY, palette.stripe, palette.stripe});
  });
}

void ModelChequer(MeshBuilder& mesh, Rect area, float square, float depth) {
  // Fits a whole number of squares, at least one each way, and stretches them to fill the area.
  // For 10 by 4 with squares of 1.5 that is 7 by 3 cells of about 1.43 by 1.33.
  const Int2 count = glm::max(Int2(glm::round(area.size / square)), 1);
  const Vec2 cell = area.size / Vec2(count);
  mesh.Paint(Swatch::INK).Box(Vec3(area.Center(), 0), Vec3(area.size, depth));
  mesh.Paint(WHITE);
  for (int y = 0; y < count.y; ++y) {
    for (int x = y % 2; x < count.x; x += 2) {
      const Vec2 low = area.position + cell * Vec2(x, y);
      const Vec2 high = low + cell;
      // White squares float 0.06 off the dark box, as they would flicker in its plane. The second
      // quad lists its corners the other way round to face backwards.
      const float z = depth / 2 + 0.06f;
      mesh.Quad({low, -z}, {low.x, high.y, -z}, {high, -z}, {high.x, low.y, -z});
      mesh.Quad({high.x, low.y, z}, {high, z}, {low.x, high.y, z}, {low, z});
    }
  }
}

void ModelGantry(MeshBuilder& mesh, const TrackPalette& palette, float halfWidth, float height) {
  // Keeps the widest part of a leg, the 2.4 cube at the top, 0.6 clear of the road's edge. The
  // beam is centred on `height`, so the room beneath it is 0.7 less.
  const float leg = halfWidth + 1.8f;
  mesh.Mirrored([&] {
    mesh.Paint(palette.slab).Box({leg, height / 2 - 1, 0}, {1.6f, height + 2, 1.6f});
    mesh.Paint(palette.accent).Box({leg, height, 0}, Vec3(2.4f));
    mesh.Box({leg, 0, 0}, {2, 4.4f, 2.6f});
  });
  mesh.Paint(palette.slab).Box({0, height, 0}, {leg * 2, 1.4f, 1.4f});
}

// Sets no paint, so the band takes whatever colour the caller has set last.
void ModelArch(MeshBuilder& mesh, float halfWidth, float height, float thickness, float depth) {
  const float corner = std::min(height, halfWidth) * 0.4f;
  // Shifts the outer corners so that the band is as thick across its 45 degree cut as elsewhere:
  // (1 + 0.41) * thickness / sqrt(2) is very nearly `thickness`.
  const float mitre = thickness * 0.41f;
  const Outline half{{0, height},
                     {0, height + thickness},
                     {halfWidth - corner + mitre, height + thickness},
                     {halfWidth + thickness, height - corner + mitre},
                     {halfWidth + thickness, -1.6f},
                     {halfWidth, -1.6f},
                     {halfWidth, height - corner},
                     {halfWidth - corner, height}};
  mesh.Mirrored([&] { mesh.Extrude(half, -depth / 2, depth / 2); });
}

void ModelHoop(MeshBuilder& mesh, float radius, Color first, Color second) {
  constexpr int SEGMENTS = 24, SIDES = 6;
  // One ring more than there are segments: the last lies on the first and closes the hoop.
  std::vector<std::vector<Vec3>> rings(SEGMENTS + 1);
  for (int segment = 0; segment <= SEGMENTS; ++segment) {
    const Quat turn = AngleAxis(360.0f * segment / SEGMENTS, FORWARD);
    for (int side = 0; side < SIDES; ++side) {
      rings[segment].push_back(turn * (RIGHT * radius + AngleAxis(-360.0f * side / SIDES, UP) * RIGHT * 1.1f));
    }
  }
  // Each stripe is two segments long. That makes 12 stripes, an even number, so the colours also
  // alternate across the seam.
  const auto faceColor = [&](int ring, int) { return ring / 2 % 2 ? first : second; };
  // Creasing is put back afterwards, or later shapes in the same builder would be smoothed too.
  mesh.Crease(MeshBuilder::SMOOTH).Loft(rings, {.faceColor = faceColor}).Crease(MeshBuilder::CREASED);
}

}  // namespace sky

/*
 * Models the street props and the play badge as coloured shapes in a MeshBuilder. Each modelling
 * function draws one prop in metres, and a table in the order of `Prop` ties it to a mesh name and
 * a finish. `PropMesh` and `AddPropModel` go through that table, while the badge has its own entry
 * point. Paint carries over from shape to shape, so the order of the calls decides the colours.
 */
#include "content/models/PropModels.h"

#include "content/models/ModelKit.h"

namespace sky {
namespace {

using namespace Swatch;

constexpr Color GOLD = Color::Hex(0xFFC61F), DEEP_GOLD = Color::Hex(0xF29A0C);
constexpr Color PINE_WOOD = Color::Hex(0xDDA55E), OAK = Color::Hex(0xA86B35), BARK = Color::Hex(0x80532F);
constexpr Color LEAF = Color::Hex(0x55BB46);

/// For whatever looks the same from the front and from the back.
void OnBothFaces(MeshBuilder& prop, const MeshBuilder::Shapes& shapes) { prop.Around(UP, 2, shapes); }

void ModelCoin(MeshBuilder& prop) {
  OnBothFaces(prop, [&] {
    prop.At({}, {90, 0, 0}, [&] {
      prop.Crease(30).Lathe({{0.7f, 0}, {0.68f, 0.1f}, {0.56f, 0.1f}, {0.52f, 0.05f}, {0, 0.05f}}, 16,
                            {DEEP_GOLD, GOLD, DEEP_GOLD, DEEP_GOLD});
    });
  });
  prop.Paint(0xFFE36B).Extrude(StarOutline({}, 0.42f, 0.2f), -0.11f, 0.11f);
}

void ModelNitroBottle(MeshBuilder& prop) {
  const Color blue = Color::Hex(0x1C9BFF);
  prop.Lathe({{0, -0.8f},
              {0.28f, -0.8f},
              {0.36f, -0.72f},
              {0.36f, -0.52f},
              {0.36f, 0.1f},
              {0.36f, 0.22f},
              {0.28f, 0.42f},
              {0.12f, 0.53f},
              {0.11f, 0.7f},
              {0, 0.7f}},
             14, {blue, blue, blue, NAVY, blue, blue, blue, CHROME, CHROME});
  prop.Paint(RED).Cylinder({0, 0.7f, 0}, {0, 0.8f, 0}, 0.2f, 8);
  prop.Paint(CHROME).Cylinder({0, 0.61f, 0}, {0.28f, 0.61f, 0}, 0.055f, 6);
  const Outline bolt{{-0.08f, 0.07f}, {0.15f, -0.25f},  {0.02f, -0.25f},
                     {0.08f, -0.49f}, {-0.15f, -0.16f}, {-0.02f, -0.16f}};
  // The bolt starts at 0.3 so that its back stays buried where the wall curves away: at x = 0.15 a
  // wall of radius 0.36 is down to about 0.33.
  OnBothFaces(prop, [&] { prop.Paint(GOLD).Extrude(bolt, 0.3f, 0.375f); });
}

void ModelCoinChest(MeshBuilder& prop) {
  prop.Paint(OAK).Box({0, 0.4f, 0}, {1.7f, 0.8f, 1.1f}, 0.04f);
  prop.Paint(GOLD).Box({0, 0.76f, 0}, {1.8f, 0.12f, 1.2f}, 0.03f).Box({0, 0.06f, 0}, {1.8f, 0.12f, 1.2f}, 0.03f);
  prop.Mirrored([&] { prop.Box({0.55f, 0.4f, 0}, {0.16f, 0.7f, 1.16f}); });
  prop.Box({0, 0.6f, 0.58f}, {0.3f, 0.34f, 0.1f}, 0.04f).Paint(INK).Box({0, 0.58f, 0.63f}, {0.06f, 0.14f, 0.02f});
  prop.Paint(DEEP_GOLD).Ellipsoid({0, 0.8f, 0}, {0.78f, 0.25f, 0.5f}, 10);
  for (int i = 0; i < 11; ++i) {
    // Steps of 2.4 radians, close to the golden angle, with a square-root radius spread the coins
    // evenly over the mound. Their height falls with the squared distance: 1.06 for the first
    // coin, 0.91 for the last.
    const Vec2 spot = Vec2(std::cos(i * 2.4f), std::sin(i * 2.4f)) * std::sqrt((i + 0.5f) / 11);
    prop.At({spot.x * 0.68f, 1.07f - 0.17f * glm::dot(spot, spot), spot.y * 0.42f}, {25 + i * 3, i * 70, 0}, [&] {
      prop.Paint(GOLD).Cylinder({}, {0, 0.04f, 0}, 0.15f, 8);
    });
  }
  // The lid, hinged at the back and ajar.
  const auto arch = [](float radius) {
    Outline outline;
    for (int i = 0; i <= 6; ++i)
      outline.emplace_back(radius * std::cos(PI * i / 6), 0.65f * radius * std::sin(PI * i / 6));
    return outline;
  };
  // The hinge is the origin of the outer turn. The inner one shifts the arch forward by its
  // radius, which puts its rear foot on the hinge, and yaws it so that the extrusion runs along X.
  prop.At({0, 0.82f, -0.55f}, {-36, 0, 0}, [&] {
    prop.At({0, 0, 0.55f}, {0, 90, 0}, [&] {
      prop.Paint(OAK).Extrude(arch(0.55f), -0.85f, 0.85f);
      // The bands span 0.47 to 0.63 to continue those on the body, which are centred at 0.55 and
      // 0.16 wide. Lowering them by 0.01 keeps their undersides out of the lid's plane.
      prop.At({0, -0.01f, 0}, {},
              [&] { prop.Paint(GOLD).Extrude(arch(0.6f), 0.47f, 0.63f).Extrude(arch(0.6f), -0.63f, -0.47f); });
    });
  });
}

void ModelCone(MeshBuilder& prop) {
  prop.Paint(ORANGE).Box({0, 0.035f, 0}, {0.7f, 0.07f, 0.7f}, 0.025f);
  prop.Lathe({{0.27f, 0.07f}, {0.19f, 0.42f}, {0.135f, 0.66f}, {0.06f, 1}, {0, 1}}, 10, {ORANGE, IVORY, ORANGE, INK});
}

void ModelBarrel(MeshBuilder& prop) {
  const Color rib = RED.Shaded(0.75f);
  prop.Lathe({{0, 0},
              {0.45f, 0},
              {0.42f, 0.07f},
              {0.42f, 0.36f},
              {0.45f, 0.4f},
              {0.42f, 0.44f},
              {0.42f, 0.76f},
              {0.45f, 0.8f},
              {0.42f, 0.84f},
              {0.42f, 1.13f},
              {0.45f, 1.2f},
              {0.39f, 1.2f},
              {0, 1.14f}},
             12, {rib, rib, RED, rib, rib, IVORY, rib, rib, RED, rib, STEEL, RED});
  prop.Paint(CHROME).Cylinder({0.2f, 1.15f, 0}, {0.2f, 1.2f, 0}, 0.06f, 6);
}

void ModelCrate(MeshBuilder& prop) {
  prop.Paint(PINE_WOOD).Box({0, 0.6f, 0}, Vec3(1.1f));
  // One quarter holds a corner post, two rails and a brace, and four turns complete the frame. The
  // rails are 0.92 long because the posts' inner faces stand at 0.53 - 0.07 = 0.46.
  prop.Paint(OAK).Around(UP, 4, [&] {
    prop.Box({0.53f, 0.6f, 0.53f}, {0.14f, 1.2f, 0.14f});
    for (float y : {0.07f, 1.13f}) prop.Box({0, y, 0.53f}, {0.92f, 0.14f, 0.14f});
    prop.Beam({-0.48f, 0.12f, 0.55f}, {0.48f, 1.08f, 0.55f}, {0.06f, 0.14f});
  });
}

void ModelCrateDebris(MeshBuilder& prop) {
  const Outline plank{{-0.12f, -0.5f}, {-0.12f, 0.36f}, {-0.05f, 0.5f}, {0, 0.34f},
                      {0.07f, 0.44f},  {0.12f, 0.28f},  {0.12f, -0.5f}};
  prop.At({}, {90, 0, 0}, [&] { prop.Paint(PINE_WOOD).Extrude(plank, -0.03f, 0.03f); });
}

void ModelBowlingPin(MeshBuilder& prop) {
  prop.Lathe({{0, 0},
              {0.2f, 0},
              {0.34f, 0.35f},
              {0.4f, 0.72f},
              {0.34f, 1.1f},
              {0.19f, 1.48f},
              {0.16f, 1.58f},
              {0.15f, 1.66f},
              {0.15f, 1.76f},
              {0.21f, 2.08f},
              {0.19f, 2.26f},
              {0.11f, 2.37f},
              {0, 2.4f}},
             12, {IVORY, IVORY, IVORY, IVORY, IVORY, RED, IVORY, RED, IVORY, IVORY, IVORY, IVORY});
}

void ModelTyreStack(MeshBuilder& prop) {
  float y = 0;
  for (Color color : {RUBBER, IVORY, RED}) {
    prop.Paint(color).Crease(70).At({0, y, 0}, {}, [&] {
      prop.Lathe({{0.44f, 0}, {0.55f, 0.08f}, {0.55f, 0.28f}, {0.44f, 0.365f}, {0.28f, 0.33f}}, 12);
    });
    y += 0.365f;
  }
  // Closes the hole from the top tyre's inner edge, at 2 * 0.365 + 0.33 = 1.06, down to a dark
  // floor at 0.8, so the tyres below need no inner walls.
  prop.Paint(INK).Lathe({{0.28f, 1.06f}, {0.26f, 0.8f}, {0, 0.8f}}, 12);
}

void ModelBarrier(MeshBuilder& prop) {
  const Outline section{{-0.3f, 0}, {-0.3f, 0.16f}, {-0.13f, 0.42f}, {-0.1f, 0.95f}, {-0.06f, 1},
                        {0.06f, 1}, {0.1f, 0.95f},  {0.13f, 0.42f},  {0.3f, 0.16f},  {0.3f, 0}};
  prop.Crease(MeshBuilder::FLAT).At({}, {0, 90, 0}, [&] {
    prop.Paint(RED).Extrude(section, -1.2f, -0.4f).Extrude(section, 0.4f, 1.2f);
    prop.Paint(IVORY).Extrude(section, -0.4f, 0.4f);
  });
}

void ModelHydrant(MeshBuilder& prop) {
  prop.Paint(RED).Lathe({{0.24f, 0},
                         {0.24f, 0.07f},
                         {0.16f, 0.08f},
                         {0.16f, 0.6f},
                         {0.22f, 0.61f},
                         {0.22f, 0.67f},
                         {0.16f, 0.68f},
                         {0.11f, 0.8f},
                         {0, 0.85f}},
                        10);
  prop.Paint(CHROME).Cylinder({-0.28f, 0.46f, 0}, {0.28f, 0.46f, 0}, 0.07f, 6);
  prop.Cylinder({0, 0.4f, 0}, {0, 0.4f, 0.24f}, 0.09f, 6).Cylinder({0, 0.8f, 0}, {0, 0.9f, 0}, 0.04f, 5);
}

void ModelBench(MeshBuilder& prop) {
  prop.Paint(PINE_WOOD);
  for (float z : {-0.12f, 0.04f, 0.2f}) prop.Box({0, 0.48f, z}, {1.9f, 0.05f, 0.14f});
  for (float y : {0.7f, 0.9f}) prop.Box({0, y, -0.1f - y * 0.16f}, {1.9f, 0.16f, 0.05f});
  prop.Paint(GRAPHITE).Mirrored([&] {
    prop.Beam({0.75f, 0, -0.14f}, {0.75f, 0.98f, -0.31f}, {0.07f, 0.07f});
    prop.Box({0.75f, 0.22f, 0.2f}, {0.07f, 0.44f, 0.07f}).Box({0.75f, 0.42f, 0}, {0.07f, 0.07f, 0.48f});
  });
}

void ModelLamp(MeshBuilder& prop) {
  prop.Paint(0x44546E).Crease(70).Cone({}, {0, 0.9f, 0}, 0.2f, 0.13f, 6);
  prop.Tube({{0, 0.9f, 0}, {0, 5.2f, 0}, {0, 5.7f, 0.25f}, {0, 5.92f, 0.8f}, {0, 5.92f, 1.2f}}, 0.075f);
  prop.Box({0, 5.9f, 1.42f}, {0.42f, 0.18f, 0.8f}, 0.07f);
  prop.Paint(0xFFF3B0).Box({0, 5.78f, 1.46f}, {0.3f, 0.1f, 0.55f});
}

/// Faceted, which suits leaves and keeps a street of trees cheap.
void AddFoliage(MeshBuilder& prop, Vec3 center, Vec3 radii, float shade) {
  prop.Paint(LEAF.Shaded(shade)).Crease(MeshBuilder::FLAT);
  // The turn is derived from the centre, so clumps differ in their facets without random numbers:
  // {1.1, 3.3, 0.4} gives {22, 231, 8} degrees.
  prop.At(center, {center.x * 20, center.y * 70, center.z * 20}, [&] { prop.Ellipsoid({}, radii, 7); });
}

void ModelRoundTree(MeshBuilder& prop) {
  prop.Paint(BARK).Cone({}, {0, 3, 0}, 0.34f, 0.2f, 6);
  AddFoliage(prop, {0, 4.3f, 0}, {1.8f, 1.7f, 1.8f}, 1.08f);
  AddFoliage(prop, {1.1f, 3.3f, 0.4f}, {1.25f, 1.1f, 1.25f}, 0.95f);
  AddFoliage(prop, {-1.0f, 3.4f, -0.5f}, {1.35f, 1.15f, 1.35f}, 0.88f);
}

void ModelPineTree(MeshBuilder& prop) {
  prop.Paint(BARK).Cone({}, {0, 1.6f, 0}, 0.3f, 0.22f, 6).Crease(MeshBuilder::FLAT);
  for (int tier = 0; tier < 4; ++tier) {
    // Tiers start 1.25 m apart but are 2.05 m tall, so neighbours overlap by 0.8 m. The last
    // starts at 4.95 and ends in a point at 7.
    const float foot = 1.2f + 1.25f * tier;
    prop.Paint(Color::Hex(0x238C4E).Shaded(1 + 0.1f * tier)).At({}, {0, tier * 25, 0}, [&] {
      prop.Cone({0, foot, 0}, {0, foot + 2.05f, 0}, 1.8f - 0.32f * tier, tier < 3 ? 0.35f : 0, 7);
    });
  }
}

void ModelPalmTree(MeshBuilder& prop) {
  // The sideways term is quadratic, so the trunk leaves the ground upright and ends at {0.7, 6.2,
  // 0}, where the crown is attached.
  const auto trunkAt = [](float t) { return Vec3(0.7f * t * t, 6.2f * t, 0); };
  for (int i = 0; i < 5; ++i) {
    prop.Paint(OAK.Shaded(i % 2 ? 1.15f : 1))
        .Cone(trunkAt(i / 5.0f), trunkAt((i + 1) / 5.0f), 0.2f - i * 0.012f, 0.27f - i * 0.015f, 6);
  }
  const auto rib = [](float z, float y, float halfWidth) {
    return std::vector<Vec3>{{-halfWidth, y - halfWidth * 0.45f, z}, {0, y, z}, {halfWidth, y - halfWidth * 0.45f, z}};
  };
  prop.At(trunkAt(1), {}, [&] {
    prop.Paint(LEAF).Around(UP, 7, [&] {
      // The last rib has no width, so the frond ends in a point. The middle of a rib is raised by
      // 0.45 of its half width, which folds the leaf along its length.
      const std::vector ribs{rib(0, 0, 0.06f), rib(0.9f, 0.7f, 0.42f), rib(1.9f, 0.5f, 0.46f), rib(2.7f, -0.55f, 0)};
      prop.Loft(ribs).Loft({ribs.rbegin(), ribs.rend()});  // the second is the underside
    });
    prop.Paint(BARK).Around(UP, 3, [&] { prop.Sphere({0, -0.15f, 0.3f}, 0.2f, 5); });
  });
}

void ModelBush(MeshBuilder& prop) {
  AddFoliage(prop, {0.3f, 0.5f, 0}, Vec3(0.72f), 1);
  AddFoliage(prop, {-0.48f, 0.36f, 0.1f}, Vec3(0.56f), 0.86f);
}

void ModelBadge(MeshBuilder& badge) {
  badge.Paint(IVORY).Extrude(RectOutline({}, {1.2f, 0.9f}, 0.16f), -0.05f, 0.05f);
  badge.Extrude({{-0.18f, -0.44f}, {0.18f, -0.44f}, {0, -0.7f}}, -0.05f, 0.05f);
  badge.Paint(AMBER).Extrude(RectOutline({}, {1.08f, 0.78f}, 0.125f), -0.07f, 0.07f);
  // The plate, the amber face and the arrow end at 0.05, 0.07 and 0.09, so their fronts don't
  // share a plane. The arrow is drawn per face because one pushed right through the badge would
  // point the other way from behind.
  OnBothFaces(badge, [&] { badge.Paint(NAVY).Extrude({{0.17f, -0.25f}, {0.17f, 0.25f}, {-0.25f, 0}}, 0.06f, 0.09f); });
}

struct PropRecipe {
  const char* name;
  void (*model)(MeshBuilder&);
  Finish finish;
};

const PropRecipe& RecipeOf(Prop prop) {
  using enum Finish;
  // In the order of `Prop`.
  static constexpr PropRecipe RECIPES[] = {
      {"coin", ModelCoin, Paint},          {"nitro", ModelNitroBottle, Paint},
      {"chest", ModelCoinChest, Plastic},  {"cone", ModelCone, Plastic},
      {"barrel", ModelBarrel, Plastic},    {"crate", ModelCrate, Matte},
      {"debris", ModelCrateDebris, Matte}, {"pin", ModelBowlingPin, Paint},
      {"tyres", ModelTyreStack, Matte},    {"barrier", ModelBarrier, Plastic},
      {"hydrant", ModelHydrant, Plastic},  {"bench", ModelBench, Matte},
      {"lamp", ModelLamp, Plastic},        {"round_tree", ModelRoundTree, Matte},
      {"pine_tree", ModelPineTree, Matte}, {"palm_tree", ModelPalmTree, Matte},
      {"bush", ModelBush, Matte},
  };
  // Catches a prop added without a recipe, but not two rows in the wrong order. The enum value is
  // the index, so Prop::Cone, which is 3, has to find "cone" in the fourth place.
  static_assert(std::size(RECIPES) == static_cast<size_t>(Prop::Bush) + 1);
  return RECIPES[static_cast<size_t>(prop)];
}

}  // namespace

// The mesh is shared under its name, so two different models must not use the same one; "badge" is
// taken as well.
std::shared_ptr<Mesh> PropMesh(Prop prop) { return SharedMesh(RecipeOf(prop).name, RecipeOf(prop).model); }

MeshRenderer& AddPropModel(GameObject& object, Prop prop) {
  return object.Add<MeshRenderer>(PropMesh(prop), FinishMaterial(RecipeOf(prop).finish));
}

GameObject& BuildTryCarBadge(GameObject& parent, Vec3 localPosition) {
  return AddModelPart(parent, "icon ads", SharedMesh("badge", ModelBadge), Finish::Lamp, localPosition).GetObject();
}

}  // namespace sky

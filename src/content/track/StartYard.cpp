/*
 * Builds the fenced yard in which a level starts, with its deck's top at a height of 0 and its
 * exit at z = 0, facing +Z. The ground, the scenery and the glowing backdrop are gathered in
 * separate mesh builders, since each becomes a model with settings of its own, and the lettering
 * is a further object. AddFence both adds a collider and draws into the scenery. What cars touch
 * is one box under the deck and one for each stretch of fence.
 */
#include "content/track/StartYard.h"

#include "content/levels/LevelParts.h"
#include "content/models/PropModels.h"
#include "content/track/TrackModels.h"
#include "gameplay/levels/LevelManager.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/TextPicture.h"

namespace sky {
namespace {

// Metres.
constexpr float HALF_WIDTH = START_AREA_WIDTH / 2;
constexpr float BACK = -START_AREA_LENGTH;
constexpr float TERRACE = 7;  // of garden, beyond the fence at the sides and the back
constexpr float DECK_DEPTH = 3.4f;
constexpr float FENCE_THICKNESS = 0.9f;
constexpr float FENCE_REACH = 5;  // of its collider, which nobody may jump
// In front of the navy panel of the backdrop, whose face is at BACK - 1.5, so the sign has to move
// along if the panel gets thicker.
constexpr Vec3 SIGN_CENTER{0, 7.4f, BACK - 1.4f};
constexpr Vec2 SIGN_SIZE{22, 5.5f};

constexpr Color BACKDROP_GLOW{0.1f, 0.09f, 0.08f};
constexpr Color LAWN = Color::Hex(0x6FD04B);

void Tile(MeshBuilder& mesh, Vec2 low, Vec2 high, float height = 0) {
  mesh.Quad({low.x, height, low.y}, {low.x, height, high.y}, {high.x, height, high.y}, {high.x, height, low.y});
}

void ModelDeck(MeshBuilder& mesh, const TrackPalette& palette, float floorHeight) {
  constexpr Int2 TILES{10, 8};
  const Vec2 tile = Vec2(START_AREA_WIDTH, START_AREA_LENGTH) / Vec2(TILES);
  const Color paving = Lerp(palette.road, Color::Hex(0xE6EBF5), 0.62f);
  for (int row = 0; row < TILES.y; ++row) {
    for (int column = 0; column < TILES.x; ++column) {
      const Vec2 low = Vec2(-HALF_WIDTH, BACK) + tile * Vec2(column, row);
      Tile(mesh.Paint(paving.Shaded((row + column) % 2 ? 1 : 0.93f)), low, low + tile);
    }
  }
  const float edge = HALF_WIDTH + TERRACE;
  const float back = BACK - TERRACE;
  // The side strips stop at BACK and the rear one spans the full width, so the corners are covered
  // once and no two lawns overlap.
  mesh.Paint(LAWN).Mirrored([&] { Tile(mesh, {HALF_WIDTH, BACK}, {edge, 0}); });
  Tile(mesh, {-edge, back}, {edge, BACK});

  const auto ring = [&](float inset, float height) {
    return std::vector<Vec3>{{inset - edge, height, back + inset},
                             {inset - edge, height, -inset},
                             {edge - inset, height, -inset},
                             {edge - inset, height, back + inset}};
  };
  // One colour for each gap between neighbouring rings: five rings make four bands, so another
  // ring needs another colour. The first two bands are upright, the third slopes in to 9 m below,
  // and the last is the level underside on which the pylons end.
  const Color bands[] = {palette.rail, palette.slab, palette.slab.Shaded(0.85f), palette.slab.Shaded(0.85f)};
  mesh.Crease(MeshBuilder::FLAT)
      .Loft({ring(0, 0), ring(0, -1), ring(0, -DECK_DEPTH), ring(12, -9), ring(26, -9)},
            {.faceColor = [&](int band, int) { return bands[band]; }});
  mesh.Crease(MeshBuilder::CREASED).Mirrored([&] {
    for (const float z : {-15.0f, back + 15}) ModelPylon(mesh, palette, {10, -9, z}, {22, -9, z}, floorHeight);
  });
}

/// Arrows that lead to the exit.
void PaintWayOut(MeshBuilder& mesh, const TrackPalette& palette) {
  for (const float z : {-5.5f, -10.0f}) {
    mesh.Paint(palette.stripe).Mirrored([&] {
      // Half an arrow, which Mirrored completes. For z = -5.5 its tip is at -1.5 and its tail end
      // at -5.5, 4 m to the side. It floats 3 cm above the paving so that the two do not flicker.
      mesh.Quad({0, 0.03f, z + 2}, {0, 0.03f, z + 4}, {4, 0.03f, z + 2}, {4, 0.03f, z});
    });
  }
}

void AddFence(GameObject& yard, MeshBuilder& mesh, const TrackPalette& palette, Vec2 from, Vec2 to) {
  const float length = glm::distance(from, to);
  const Vec3 start(from.x, 0, from.y), end(to.x, 0, to.y);
  // The fence's length runs along its own Z, for the collider and the blocks alike. The two ends
  // must differ, since the direction comes from them.
  const Pose pose{(start + end) / 2.0f, LookRotation(end - start)};
  CreateChildAt(yard, "Fence", pose)
      .Add<BoxCollider>(Vec3(FENCE_THICKNESS, FENCE_REACH, length), UP * FENCE_REACH / 2.0f);

  // Whole blocks of at least 3.6 m, stretched to fill the length: 20 m gives 5 blocks of 4 m, with
  // middles from -8 to 8. A shorter fence still gets one block.
  const int blocks = std::max(1, static_cast<int>(length / 3.6f));
  const float block = length / static_cast<float>(blocks);
  mesh.At(Placement(pose), [&] {
    for (int i = 0; i < blocks; ++i) {
      const float z = (i + 0.5f) * block - length / 2;
      mesh.Paint(i % 2 ? palette.marks : palette.stripe).Box({0, 0.45f, z}, {FENCE_THICKNESS, 0.9f, block});
      mesh.Paint(Swatch::CHROME).Box({0, 1.3f, z}, {0.14f, 0.8f, 0.14f});
    }
    mesh.Paint(palette.rail).Box({0, 1.75f, 0}, {0.3f, 0.24f, length});
  });
}

/// A sunburst behind the game's name.
void ModelBackdrop(MeshBuilder& mesh, const TrackPalette& palette) {
  constexpr int RAYS = 15;
  constexpr Vec2 RADII{17, 13};
  // Points on a half ellipse, from +X over the top to -X. 15 rays need 16 of them, and the odd
  // number gives both outer rays the same colour.
  const auto rim = [&](int i) { return RADII * Vec2(std::cos(PI * i / RAYS), std::sin(PI * i / RAYS)); };
  std::vector<Vec3> border;
  for (int i = 0; i <= RAYS; ++i) border.emplace_back(rim(i), BACK - 2.2f);
  for (int i = 0; i < RAYS; ++i) {
    mesh.Paint(i % 2 ? Lerp(palette.slab, WHITE, 0.3f) : palette.slab);
    mesh.Extrude({{0, 0}, rim(i), rim(i + 1)}, BACK - 2.6f, BACK - 2);
  }
  mesh.Paint(palette.rail).Tube(border, 0.7f);
  // Leaves out both ends of the rim, which are at ground level.
  for (int i = 1; i < RAYS; ++i) mesh.Paint(WHITE).Sphere(border[i] + FORWARD * 0.6f, 0.42f, 6);
  mesh.Paint(Swatch::NAVY).At(SIGN_CENTER, {}, [&] { mesh.Extrude(RectOutline({}, {21, 4.4f}, 1), -0.6f, -0.1f); });
  mesh.Mirrored([&] {
    mesh.Paint(palette.accent).Extrude(StarOutline({12, 3.8f}, 1.7f, 0.8f), BACK - 2, BACK - 1.6f);
    mesh.At({0, 0, BACK - 1.8f}, {}, [&] { ModelChequer(mesh, {{17.5f, 0}, {11, 4.4f}}, 1.1f, 0.5f); });
  });
}

void ModelGarden(MeshBuilder& mesh, const TrackPalette& palette, Prop tree) {
  const float x = HALF_WIDTH + TERRACE / 2 + 0.5f;
  mesh.Mirrored([&] {
    for (int i = 0; i < 4; ++i) {
      // Trees stand at -5, -19.6, -34.2 and -48.8 m with a bush halfway between neighbours. Each
      // is turned 70 degrees further so that the copies look less alike.
      const float z = -5 - 14.6f * i;
      mesh.At({x, 0, z}, {0, 70.0f * i, 0}, Vec3(1.35f), [&] { mesh.Append(*PropMesh(tree)); });
      if (i < 3) mesh.At({x, 0, z - 7.3f}, {}, Vec3(1.3f), [&] { mesh.Append(*PropMesh(Prop::Bush)); });
    }
    Vec3 lastTop;
    for (int i = 0; i < 4; ++i) {
      const Vec3 foot(HALF_WIDTH + 1.2f, 0, -1 + BACK * i / 3.0f);
      const Vec3 top = foot + UP * 8.5f;
      mesh.At(foot, {}, Vec3(1.35f), [&] { ModelSailFlag(mesh, i % 2 ? palette.accent : palette.stripe, WHITE); });
      // The first flag has none before it to hang bunting from, and `lastTop` is not set until its
      // turn is over.
      if (i > 0) ModelBunting(mesh, palette, lastTop, top);
      lastTop = top;
    }
    // The last string ends on the rim of the sunburst: 12.6 m from the middle, an ellipse of 17 by
    // 13 m is about 8.7 m high.
    ModelBunting(mesh, palette, lastTop, {12.6f, 8.7f, BACK - 2.2f});
  });
}

void AddSign(GameObject& yard) {
  const Vec3 right(SIGN_SIZE.x / 2, 0, 0), up(0, SIGN_SIZE.y / 2, 0);
  MeshBuilder mesh;
  // Starts at +X, which is on the left for someone on the deck who looks back, so the sign faces
  // the deck. Its 22 by 5.5 m have the same 4:1 shape as the texture, which keeps the letters from
  // being stretched.
  mesh.Quad(SIGN_CENTER + right - up, SIGN_CENTER + right + up, SIGN_CENTER - right + up, SIGN_CENTER - right - up);
  const TextStyle style{.size = 150};
  const Material lettering{
      .texture = TextTexture("SKYVAULT", {1024, 256}, style, Swatch::AMBER), .isUnlit = true, .blend = Blend::Alpha};
  std::shared_ptr<Mesh> sign = mesh.Build();
  sign->isStatic = true;
  yard.CreateChild("Sign").Add<MeshRenderer>(std::move(sign), std::make_shared<Material>(lettering));
}

}  // namespace

void AddStartYard(LevelManager& level, const TrackLayout& layout) {
  const TrackPalette& palette = layout.palette;
  // The gap in the front fence is as wide as the path where it begins, so the path needs at least
  // one sample.
  const float exit = layout.path.Samples().front().halfWidth;
  GameObject& yard = level.GetObject().CreateChild("StartYard");
  // Centred half its depth down, so that its top is level with the paving. It covers the garden
  // too, from the back edge to z = 0.
  yard.Add<BoxCollider>(Vec3(START_AREA_WIDTH + 2 * TERRACE, DECK_DEPTH, START_AREA_LENGTH + TERRACE),
                        Vec3(0, -DECK_DEPTH / 2, (BACK - TERRACE) / 2));

  MeshBuilder deck;
  ModelDeck(deck, palette, layout.sky.floorHeight);
  PaintWayOut(deck, palette);
  AddStaticModel(yard, "Deck", deck).castsShadow = false;

  MeshBuilder mesh;
  const float half = FENCE_THICKNESS / 2;
  for (const float side : {-1.0f, 1.0f}) {
    const float x = side * (HALF_WIDTH + half);
    // The side fences run on past the back one by its thickness, which closes the corners. They
    // stand just outside the paving, so that their inner faces are at its edge.
    AddFence(yard, mesh, palette, {x, 0}, {x, BACK - FENCE_THICKNESS});
    AddFence(yard, mesh, palette, {side * exit, -half}, {side * HALF_WIDTH, -half});
  }
  AddFence(yard, mesh, palette, {-HALF_WIDTH, BACK - half}, {HALF_WIDTH, BACK - half});
  ModelGarden(mesh, palette, layout.sky.floor == Floor::Sea ? Prop::PalmTree : Prop::PineTree);
  AddStaticModel(yard, "Surroundings", mesh).drawDistance = 900;
  MeshBuilder backdrop;
  ModelBackdrop(backdrop, palette);
  // The glow goes on a material of the backdrop's own, so that the fences and the garden do not
  // shine as well.
  AddStaticModel(yard, "Backdrop", backdrop).OwnMaterial().emissive = BACKDROP_GLOW;
  AddSign(yard);

  AddStartArea(level, {}, exit * 2);
}

}  // namespace sky

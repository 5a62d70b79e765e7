/*
 * Models what shows the length of a jump: coloured zones, lines every 100 m, numerals and boards,
 * with stands, a crowd and flags around them. Places come from `FieldPoint`, which takes a length
 * measured from the lip, so the marks agree with the jump's own length although they lie on arcs
 * nearer to the origin. Paint and lettering are flat decals. Boards and stands are collected in
 * one mesh, `solids`, which becomes solid only after both have been added to it.
 */
#include "content/jump/LandingField.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/jump/ArenaGrounds.h"
#include "content/track/TrackModels.h"
#include "gameplay/Constant.h"
#include "platform/core/Random.h"
#include "platform/widgets/TextPicture.h"

namespace sky {
namespace {

// Metres.
constexpr struct {
  int lineSpacing = 100;
  float lineWidth = 4;
  float stripe = 10;
  float paintLift = 0.02f;
  // Higher than the paint, so that the two do not flicker through each other.
  float numeralLift = 0.05f;
  Vec2 numerals{62, 46};  // drawn out lengthwise, since they are seen at a slant
  Vec2 board{30, 15};
  float boardFoot = 9;
  float flagSpacing = 25;
  float standWidth = 72;
  float standGap = 16;  // from the field's edge
} FIELD;

/// Where the field is cut lengthwise; its outermost strips are the kerbs.
constexpr float STRIPS[] = {-1.06f, -1, -0.75f, -0.5f, -0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 1.06f};

/// As in the display's grade pictures. The last zone is long, so it warms up on its way.
Color ZoneColor(float jumpLength) {
  if (jumpLength < Constant::NOT_BAD_DISTANCE) return Color::Hex(0xA9C4EE);
  if (jumpLength < Constant::GREAT_DISTANCE) return Color::Hex(0x16C7B2);
  // Rounded down, so the colour changes in steps at the lines: 250 m past the great distance
  // counts as 2, halfway to the last colour.
  const float hundreds = std::floor((jumpLength - Constant::GREAT_DISTANCE) / FIELD.lineSpacing);
  return Lerp(Swatch::AMBER, Color::Hex(0xFF5F6E), hundreds / 4);
}

void PaintField(MeshBuilder& mesh, const JumpArena& arena, const TrackPalette& palette) {
  std::vector<float> lengths;
  for (float length = FIELD.lineSpacing; length <= JumpArena::FIELD_LENGTH; length += FIELD.stripe) {
    // An additional cut 4 m before each line leaves a narrow strip for the white paint: 190, 196,
    // 200. The line's far edge is the exact distance.
    if (std::fmod(length, FIELD.lineSpacing) == 0) lengths.push_back(length - FIELD.lineWidth);
    lengths.push_back(length);
  }
  // The first ring is the straight near end under the lip. It has no entry in `lengths`, so the
  // strip after ring i ends at `lengths[i]`, as the colouring below expects.
  std::vector<std::vector<Vec3>> rings(1);
  for (const float across : STRIPS) rings[0].push_back({across * JumpArena::FieldHalfWidth(0), FIELD.paintLift, 0});
  for (const float length : lengths) {
    std::vector<Vec3>& ring = rings.emplace_back();
    for (const float across : STRIPS) ring.push_back(arena.FieldPoint(length, across) + UP * FIELD.paintLift);
  }
  const auto faceColor = [&](int ring, int strip) {
    const float end = lengths[ring];
    if (std::fmod(end, FIELD.lineSpacing) == 0) return WHITE;
    // One metre back lies safely within the strip: the one that ends at 110 gives 10 and the one
    // that ends at 120 gives 11. The zone's colour is taken there too, so a strip that ends on a
    // zone's limit still belongs to the zone before it.
    const int stripe = static_cast<int>((end - 1) / FIELD.stripe);
    // Eleven cuts make ten strips, so the kerbs are strips 0 and 9.
    if (strip == 0 || strip == std::ssize(STRIPS) - 2) return stripe % 2 ? palette.stripe : WHITE;
    return ZoneColor(end - 1).Shaded((stripe + strip) % 2 ? 1 : 0.93f);
  };
  mesh.Loft(rings, {.closed = false, .faceColor = faceColor});
}

/// `right` and `up` reach from the middle to the edges.
void AddLettering(MeshBuilder& mesh, Vec3 middle, Vec3 right, Vec3 up) {
  mesh.Quad(middle - right - up, middle - right + up, middle + right + up, middle + right - up);
}

/// The numerals on the ground beyond a line, and a board at either end of it.
void AddDistanceMarks(GameObject& parent, const JumpArena& arena, int length, MeshBuilder& solids) {
  const auto line = static_cast<float>(length);
  MeshBuilder onGround, onBoards;
  // Smaller where the field is still narrow: 0.7 at 100 m, 0.9 at 300 m, and full size from 400 m.
  const float shrink = std::min(1.0f, 0.6f + line / 1000);
  const Vec2 half = FIELD.numerals * shrink / 2.0f;
  // Moved on by half its own length, so that the numerals begin at the line and do not cover it.
  AddLettering(onGround, arena.FieldPoint(line, 0) + Vec3(0, FIELD.numeralLift, half.y), RIGHT * half.x,
               FORWARD * half.y);
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 foot = arena.FieldPoint(line, side) + RIGHT * (side * (FIELD.board.x / 2 + 8));
    const Vec3 middle = foot + UP * (FIELD.boardFoot + FIELD.board.y / 2);
    solids.Paint(Swatch::NAVY).At(middle, {}, [&] { solids.Extrude(RectOutline({}, FIELD.board, 2), -1, 1); });
    solids.Paint(ZoneColor(line));
    // The frame stands out 1.3 m around the board but is thinner, 0.4 against 1, so their faces do
    // not coincide.
    solids.At(middle, {}, [&] { solids.Extrude(RectOutline({}, FIELD.board + 2.6f, 2.8f), -0.4f, 0.4f); });
    for (const float x : {-9.0f, 9.0f}) {
      solids.Paint(Swatch::IVORY).Beam(foot + RIGHT * x, foot + Vec3(x, FIELD.boardFoot, 0), {1.4f, 1});
    }
    // On both faces, since the result screen looks back up the field.
    for (const float face : {-1.0f, 1.0f}) {
      // `right` changes its sign with the face, or one side would read mirrored. At 1.4 the
      // lettering floats just off the board's face at 1.
      AddLettering(onBoards, middle + FORWARD * (1.4f * face), RIGHT * (-face * FIELD.board.x / 2),
                   UP * FIELD.board.y / 2.0f);
    }
  }
  const TextStyle style{.size = 220, .lineSpacing = 1, .outlineWidth = 9, .outlineColor = Swatch::NAVY};
  const auto texture = TextTexture(std::to_string(length), {512, 256}, style);
  // Both meshes use the same texture but need materials of their own, since only one of them is
  // lit.
  const auto add = [&](const MeshBuilder& lettering, bool isUnlit) {
    const Material paint{.texture = texture, .isUnlit = isUnlit, .blend = Blend::Alpha, .isDecal = true};
    std::shared_ptr<Mesh> mesh = lettering.Build();
    mesh->isStatic = true;
    parent.CreateChild(fmt::format("Numerals {}", length))
        .Add<MeshRenderer>(std::move(mesh), std::make_shared<Material>(paint));
  };
  add(onGround, false);  // takes the car's shadow
  add(onBoards, true);
}

constexpr int STAND_TIERS = 5;
constexpr Vec2 TIER{4.2f, 2.6f};  // depth and rise

/// It faces -Z, with its front on the origin.
void ModelStand(MeshBuilder& mesh, const TrackPalette& palette) {
  constexpr int AWNING_STRIPES = 9;
  const float half = FIELD.standWidth / 2;
  const Vec2 top = TIER * static_cast<float>(STAND_TIERS);
  // The side view as depth and height: back foot, front foot, then (0, 2.6), (4.2, 2.6), (4.2,
  // 5.2) and so on up to (21, 13), straight above the back foot, where the outline closes.
  Outline steps{{top.x, 0}, {0, 0}};
  for (int tier = 0; tier < STAND_TIERS; ++tier) {
    steps.insert(steps.end(), {TIER * Vec2(tier, tier + 1), TIER * Vec2(tier + 1, tier + 1)});
  }
  // The turn lays the outline's depth along +Z and its extrusion along the width.
  mesh.At({}, {0, -90, 0}, [&] { mesh.Paint(palette.slab).Extrude(steps, -half, half); });
  mesh.Paint(palette.accent).Box({0, 1.2f, -0.3f}, {2 * half, 2.4f, 0.6f});
  mesh.Paint(Swatch::IVORY).Mirrored([&] { mesh.Box({half - 1, top.y + 5, top.x - 1}, {1, 10, 1}); });
  const float stripe = FIELD.standWidth / AWNING_STRIPES;
  for (int i = 0; i < AWNING_STRIPES; ++i) {
    const float x = i * stripe - half;
    const Vec3 a(x, top.y + 11.5f, top.x - 9), b(x, top.y + 9.5f, top.x + 2), across = RIGHT * stripe;
    mesh.Paint(i % 2 ? WHITE : palette.stripe).Quad(a, b, b + across, a + across).Quad(a, a + across, b + across, b);
  }
}

/// Cut-out figures, larger than life so that they show from the air.
void ModelCrowd(MeshBuilder& mesh) {
  constexpr uint32_t SHIRTS[] = {0xF13838, 0xFFB703, 0x1BEBCE, 0xFFFFFF, 0xFF5FA2, 0x63CC4A, 0xFF7A1A, 0xB692FF};
  constexpr uint32_t SKINS[] = {0xFFD2AE, 0xE8AE80, 0xB97A50, 0x80502E};
  constexpr float SEAT = 3.4f;
  // The seed is fixed, and the stands share this mesh by name, so it must not depend on the arena
  // or on a single stand.
  Random random(1);
  for (int tier = 0; tier < STAND_TIERS; ++tier) {
    for (float x = SEAT - FIELD.standWidth / 2; x < FIELD.standWidth / 2 - 1; x += SEAT) {
      if (random.Chance(0.12f)) continue;
      // On top of the tier and 0.3 of its depth back from the edge: tier 0 puts the feet at height
      // 2.6 and depth 1.26.
      const Vec3 foot(x + random.Range(-0.5f, 0.5f), TIER.y * (tier + 1), TIER.x * (tier + 0.3f));
      const float height = random.Range(1.7f, 2.3f);
      mesh.Paint(random.Pick(SHIRTS)).At(foot, {}, [&] {
        mesh.Quad({-1.1f, 0, 0}, {-0.8f, height, 0}, {0.8f, height, 0}, {1.1f, 0, 0});
        mesh.Paint(random.Pick(SKINS));
        mesh.Quad({-0.5f, height, 0}, {-0.6f, height + 1.2f, 0}, {0.6f, height + 1.2f, 0}, {0.5f, height, 0});
      });
    }
  }
}

void AddStands(GameObject& parent, const JumpArena& arena, const TrackPalette& palette, MeshBuilder& solids) {
  MeshBuilder stand;
  ModelStand(stand, palette);
  // Stand and crowd get the same foot and heading; if one of them changed alone, the figures would
  // leave their tiers.
  const auto add = [&](Vec3 foot, float heading) {
    solids.At(foot, {0, heading, 0}, [&] { solids.Append(stand); });
    MeshRenderer& crowd = AddModelPart(parent, "Crowd", SharedMesh("Jump/Crowd", ModelCrowd), Finish::Lamp, foot);
    crowd.GetTransform().SetLocalEulerAngles({0, heading, 0});
    crowd.castsShadow = false;
    crowd.drawDistance = 700;
  };
  const float last = arena.theme == ArenaTheme::Stadium ? JumpArena::FIELD_LENGTH : 600;
  // Starts halfway between two lines, which keeps the stands clear of the boards. They stand at
  // 250, 350, 450 and 550 m, and in a stadium on to 750 m.
  for (float length = 2.5f * FIELD.lineSpacing; length < last; length += FIELD.lineSpacing) {
    // Turned a little towards the lip.
    for (const float side : {-1.0f, 1.0f})
      add(arena.FieldPoint(length, side) + RIGHT * (side * FIELD.standGap), side * 80);
  }
  // Three more face the lip from 950 m, past the end of the field and short of the far wall.
  for (const float across : {-0.72f, 0.0f, 0.72f}) {
    add(arena.FieldPoint(JumpArena::LENGTH - 50, across), across * 12);
  }
}

void ModelFlags(MeshBuilder& mesh, const JumpArena& arena) {
  // Begins at 112.5 m, so with a step of 25 m no flag stands on a line.
  for (float length = FIELD.lineSpacing + FIELD.flagSpacing / 2; length < JumpArena::FIELD_LENGTH;
       length += FIELD.flagSpacing) {
    mesh.Mirrored([&] {
      // At 1.1 the pole is just outside the kerb, which ends at 1.06.
      const Vec3 foot = arena.FieldPoint(length, 1.1f), top = foot + UP * 13.0f;
      mesh.Paint(Swatch::IVORY).Cone(foot, top, 0.3f, 0.15f, 3);
      const Vec3 low = top - UP * 4.0f, tip = top + Vec3(6, -2.4f, 1.5f);
      // Drawn with both windings, so that the flag shows from either side.
      mesh.Paint(ZoneColor(length)).Triangle(low, top, tip).Triangle(top, low, tip);
    });
  }
}

}  // namespace

void AddLandingField(GameObject& parent, const JumpArena& arena, const TrackPalette& palette) {
  GameObject& field = parent.CreateChild("LandingField");
  MeshBuilder paint;
  PaintField(paint, arena, palette);
  MeshRenderer& zones = AddStaticModel(field, "Zones", paint);
  zones.castsShadow = false;
  // Set on the renderer's own material, so that other static models do not turn into decals.
  zones.OwnMaterial().isDecal = true;

  MeshBuilder solids;
  for (int length = FIELD.lineSpacing; length < JumpArena::FIELD_LENGTH; length += FIELD.lineSpacing) {
    AddDistanceMarks(field, arena, length, solids);
  }
  AddStands(field, arena, palette, solids);
  // Has to follow the marks and the stands, since the collider is made from what `solids` holds at
  // this moment.
  AddLandable(field, "Stands", solids);

  MeshBuilder flags;
  ModelFlags(flags, arena);
  AddStaticModel(field, "Flags", flags).castsShadow = false;
}

}  // namespace sky

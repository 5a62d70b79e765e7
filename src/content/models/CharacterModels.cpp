/*
 * Dresses the jointed figures that BuildFigure makes, for the playable characters and the police
 * officer. An Outfit pairs flat colours for the limbs with two callbacks, one adding shapes to the
 * head and one to the torso; the torso callback also gets the undressed torso as a surface to lay
 * decals on. The helpers at the top (domes, bands, glasses, stars) are shared between outfits, and
 * several shapes rely on the paint left by the shape before. The officer's interchangeable parts
 * are separate objects instead, built once and hidden.
 */
#include "content/models/CharacterModels.h"

#include "content/models/Figure.h"
#include "content/models/PropModels.h"
#include "platform/render/Texture.h"

namespace sky {
namespace {

using namespace Swatch;

// The three skin tones serve the outfits and also the officer's skin textures, so changing one
// alters both.
constexpr Color FAIR = Color::Hex(0xFFD2B0), TAN = Color::Hex(0xE3A877), BROWN = Color::Hex(0x9A6240);
constexpr Color CHESTNUT = Color::Hex(0x6B3B1E), GINGER = Color::Hex(0xD9542B), DARK_HAIR = Color::Hex(0x2B1D18);
constexpr Color DENIM = Color::Hex(0x2D4F8E), PINK = Color::Hex(0xFF4F9A), PURPLE = Color::Hex(0x7B3FE4);
constexpr Color UNIFORM = Color::Hex(0x24407E);

/// The top of a ball down to `reach` degrees from its pole, tipped back by `tilt` to leave the face free.
void AddDome(MeshBuilder& head, float radius, float reach, float tilt) {
  constexpr int BANDS = 6;
  // The profile starts on the axis at the height of the rim, which closes the dome with a flat
  // disc. With a radius of 0.268 and a reach of 92 degrees, the rim lies at 0.268 * cos(92°),
  // about 0.009 below the middle of the ball.
  std::vector<Vec2> profile{{0, radius * std::cos(glm::radians(reach))}};
  for (int i = BANDS; i >= 0; --i) {
    // Counting down runs the profile from the rim up to the pole, the same upward direction as the
    // disc before it. A reach of 92 gives bands of about 15.3 degrees.
    const float angle = glm::radians(reach * i / BANDS);
    profile.push_back(radius * Vec2(std::sin(angle), std::cos(angle)));
  }
  head.At({}, {-tilt, 0, 0}, [&] { head.Lathe(profile, 18); });
}

void AddShortHair(MeshBuilder& head, Color color) { AddDome(head.Paint(color), 0.268f, 92, 42); }

// The crown's radius of 0.278 is a little larger than the 0.268 of the short hair, so a cap can go
// straight over AddShortHair without the two surfaces fighting.
void AddCap(MeshBuilder& head, Color crown, Color peak) {
  head.At({0, 0.02f, 0}, {}, [&] { AddDome(head.Paint(crown), 0.278f, 76, 14); });
  head.At({0, 0.14f, 0.25f}, {-4, 0, 0}, [&] { head.Paint(peak).Ellipsoid({}, {0.19f, 0.022f, 0.17f}); });
}

// The lens is extruded to 0.016 and the frame to 0.012, so the smaller lens stands 0.004 proud of
// the frame and stays visible.
void AddSunglasses(MeshBuilder& head, Color frame) {
  head.Mirrored([&] {
    head.At({0.098f, 0.015f, 0.235f}, {0, 17, 0}, [&] {
      head.Paint(frame).Extrude(RectOutline({}, {0.17f, 0.125f}, 0.03f), -0.012f, 0.012f);
      head.Paint(INK).Extrude(RectOutline({}, {0.138f, 0.095f}, 0.025f), 0, 0.016f);
    });
    head.Paint(frame).Tube({{0.17f, 0.04f, 0.21f}, {0.245f, 0.04f, 0.12f}, {0.262f, 0.03f, 0}}, 0.012f, 4);
  });
  // The bridge sits on the centre line, so it is drawn outside the mirrored block. It has no Paint
  // call of its own and counts on the frame colour still being set.
  head.Box({0, 0.035f, 0.255f}, {0.06f, 0.022f, 0.02f});
}

// Four decals, one for each quarter turn, wrap the band around the torso and follow its surface.
// The height is that of the band's middle: 0.02 with a thickness of 0.04 covers 0 to 0.04.
void AddBand(MeshBuilder& torso, const MeshBuilder& bare, float height, float thickness, Color color) {
  torso.Paint(color).Around(UP, 4, [&] { torso.Decal(bare, RectOutline({0, height}, {0.33f, thickness}), 0.004f); });
}

// The star is a straight extrusion in depth, not a decal, so it stays flat on a curved chest. Its
// depth range is fixed for the torso's front and would have to change with the torso's shape.
void AddChestStar(MeshBuilder& torso, Vec2 center, float radius, Color color) {
  torso.Paint(color).Extrude(StarOutline(center, radius, radius * 0.45f), 0.12f, 0.176f);
}

void SkaterHead(MeshBuilder& head) {
  AddShortHair(head, CHESTNUT);
  AddCap(head, BLUE, IVORY);
  head.Paint(IVORY).Sphere({0, 0.29f, -0.065f}, 0.025f, 6);
}

void SkaterTorso(MeshBuilder& torso, const MeshBuilder& bare) {
  torso.Paint(ORANGE.Shaded(0.88f)).At({0, 0.46f, -0.04f}, {-12, 0, 0}, [&] { torso.Torus({}, 0.13f, 0.06f, 12); });
  // The pocket has no Paint call, so it takes the darker orange of the hood above. Painting
  // anything in between would recolour it.
  torso.Decal(bare, {{-0.13f, 0.07f}, {-0.08f, 0.19f}, {0.08f, 0.19f}, {0.13f, 0.07f}});
  torso.Paint(IVORY).Mirrored([&] { torso.Capsule({0.05f, 0.29f, 0.168f}, {0.045f, 0.41f, 0.155f}, 0.011f, 5); });
  AddBand(torso, bare, 0.02f, 0.04f, IVORY);
}

void MechanicHead(MeshBuilder& head) {
  AddDome(head.Paint(GINGER), 0.275f, 100, 44);
  head.Mirrored([&] {
    head.At({0.12f, 0.165f, 0.165f}, {-35, 25, -28}, [&] {
      head.Paint(GINGER).Ellipsoid({}, {0.14f, 0.065f, 0.05f}, 10);
    });
    // The bunches are still ginger from the fringe; the hair ties after them switch to amber.
    head.At({0.29f, -0.1f, -0.1f}, {10, 0, 16}, [&] { head.Ellipsoid({}, {0.075f, 0.16f, 0.075f}, 10); });
    head.Paint(AMBER).Sphere({0.255f, 0.045f, -0.08f}, 0.05f, 8);
  });
}

void MechanicTorso(MeshBuilder& torso, const MeshBuilder& bare) {
  // This has to match the trousers and shins of the same outfit in OUTFITS, or the dungarees fall
  // apart into two garments.
  const Color dungarees = TEAL.Shaded(0.72f);
  AddBand(torso, bare, 0.07f, 0.14f, dungarees);
  torso.Decal(bare, RectOutline({0, 0.22f}, {0.24f, 0.2f}));
  // A half turn combined with mirroring turns one strap into four, two in front and two behind.
  // Each spans heights 0.12 to 0.52, so in front it starts level with the bottom edge of the bib.
  torso.Around(UP, 2, [&] { torso.Mirrored([&] { torso.Decal(bare, RectOutline({0.095f, 0.32f}, {0.05f, 0.4f})); }); });
  torso.Paint(AMBER).Mirrored([&] { torso.Sphere({0.095f, 0.3f, 0.15f}, 0.022f, 8); });
  torso.Paint(IVORY).Decal(bare, RectOutline({0, 0.21f}, {0.1f, 0.08f}, 0.015f), 0.01f);
}

void DeeJayHead(MeshBuilder& head) {
  AddShortHair(head, DARK_HAIR);
  // Adds volume to the short hair in the same paint, which AddShortHair left set.
  head.Ellipsoid({0, 0.12f, -0.06f}, {0.29f, 0.22f, 0.27f}, 14);
  AddSunglasses(head, AMBER);
  // The headband is a half circle sampled at nine points, from x = 0.315 over the top at y = 0.35
  // (i = 4) to x = -0.315. The ear pads at x = 0.28 cover its ends.
  std::vector<Vec3> band;
  for (int i = 0; i <= 8; ++i)
    band.emplace_back(0.315f * std::cos(PI * i / 8), 0.04f + 0.31f * std::sin(PI * i / 8), 0);
  head.Paint(IVORY).Tube(band, 0.024f);
  head.Paint(PINK).Mirrored([&] { head.Ellipsoid({0.28f, -0.02f, 0}, {0.065f, 0.1f, 0.09f}, 10); });
}

void DeeJayTorso(MeshBuilder& torso, const MeshBuilder& bare) {
  torso.Paint(IVORY).Decal(bare, {{-0.05f, 0}, {-0.08f, 0.48f}, {0.08f, 0.48f}, {0.05f, 0}});
  torso.Paint(AMBER).Tube({{-0.09f, 0.46f, 0.08f},
                           {-0.065f, 0.37f, 0.16f},
                           {0, 0.3f, 0.175f},
                           {0.065f, 0.37f, 0.16f},
                           {0.09f, 0.46f, 0.08f}},
                          0.012f, 5);
  // The pendant hangs at the lowest point of the chain and keeps the chain's amber.
  torso.Cylinder({0, 0.265f, 0.16f}, {0, 0.265f, 0.185f}, 0.04f, 10);
  AddBand(torso, bare, 0.02f, 0.04f, AMBER);
}

void DaredevilHead(MeshBuilder& head) {
  // The stripes need a finished mesh to be projected on, so the helmet is built a second time here
  // and only serves as their target. Its radius, reach and tilt must equal those of the visible
  // dome, or the stripes sink in or float. It is shifted by HEAD_CENTER because the visible one is
  // drawn relative to the head's centre.
  MeshBuilder helmet;
  helmet.At(HEAD_CENTER, {}, [&] { AddDome(helmet.Paint(IVORY), 0.3f, 108, 46); });
  AddDome(head.Paint(IVORY), 0.3f, 108, 46);
  // Two stripes a quarter turn apart, one aimed from above the forehead and one from behind the
  // crown, together form a line over the helmet.
  for (float pitch : {-60.0f, -150.0f}) {
    head.At({}, {pitch, 0, 0}, [&] { head.Paint(RED).Decal(helmet, RectOutline({}, {0.12f, 0.44f})); });
  }
  head.Mirrored([&] {
    head.Paint(IVORY).Ellipsoid({0.235f, -0.06f, 0.02f}, {0.07f, 0.14f, 0.13f}, 10);
    // The quarter turn makes the extrusion's depth point sideways, so the star lies on the ear
    // piece; mirroring gives the other side its own.
    head.At({0, -0.04f, 0.02f}, {0, 90, 0},
            [&] { head.Paint(BLUE).Extrude(StarOutline({}, 0.075f, 0.034f), 0.25f, 0.31f); });
    head.At({0.085f, 0.19f, 0.225f}, {-38, 16, 0}, [&] {
      head.Paint(GRAPHITE).Cylinder({0, 0, -0.03f}, {0, 0, 0.025f}, 0.075f, 10);
      head.Paint(0x7FDBFF).Cylinder({}, {0, 0, 0.03f}, 0.056f, 10);
    });
  });
}

void DaredevilTorso(MeshBuilder& torso, const MeshBuilder& bare) {
  AddBand(torso, bare, 0.04f, 0.07f, RED);
  torso.Paint(AMBER).Box({0, 0.04f, 0.16f}, {0.1f, 0.08f, 0.03f}, 0.012f);
  torso.Paint(BLUE).Mirrored([&] { torso.Decal(bare, {{0, 0.14f}, {0, 0.3f}, {0.13f, 0.46f}, {0.19f, 0.38f}}); });
  AddChestStar(torso, {0, 0.25f}, 0.06f, AMBER);
  torso.Paint(RED).Torus({0, 0.46f, 0}, 0.1f, 0.035f, 12);
  // A flattened ring for the cape: its sides are sharp edges and its middle is 0.02 thick, as the
  // two centre points lie at z and z - 0.02. The rings are lofted from the hem upwards in the
  // collar's red.
  const auto capeRing = [](float y, float halfWidth, float z) {
    return std::vector<Vec3>{{-halfWidth, y, z + 0.05f}, {0, y, z - 0.02f}, {halfWidth, y, z + 0.05f}, {0, y, z}};
  };
  torso.Loft({capeRing(-0.22f, 0.28f, -0.27f), capeRing(0.34f, 0.2f, -0.19f), capeRing(0.47f, 0.12f, -0.11f)});
}

void AstronautHead(MeshBuilder& head) {
  AddDome(head.Paint(DARK_HAIR), 0.264f, 72, 14);
  // Tipped back by 92 degrees, the dome's pole points backwards and its opening forwards. The rim
  // then lies 0.315 * cos(66°), about 0.128, in front of the head's centre.
  AddDome(head.Paint(IVORY), 0.315f, 114, 92);
  // The ring and the navy disc sit at z = 0.135, just in front of the dome's flat ivory closing
  // disc at 0.128, and hide it. Changing the helmet's reach or radius means moving them too.
  head.At({0, 0.004f, 0.135f}, {88, 0, 0}, [&] {
    head.Paint(ORANGE).Torus({}, 0.27f, 0.04f, 18);
    head.Paint(NAVY).Lathe({{0.27f, 0}, {0, 0}}, 18);
  });
  head.Paint(STEEL).Mirrored([&] { head.Cylinder({0.28f, 0, -0.02f}, {0.335f, 0, -0.02f}, 0.085f, 10); });
  head.Cylinder({0.32f, 0, -0.02f}, {0.32f, 0.24f, -0.05f}, 0.01f, 5)
      .Paint(RED)
      .Sphere({0.32f, 0.25f, -0.05f}, 0.028f, 8);
}

void AstronautTorso(MeshBuilder& torso, const MeshBuilder& bare) {
  AddBand(torso, bare, 0.04f, 0.06f, STEEL);
  torso.Paint(NAVY).Box({0, 0.25f, 0.16f}, {0.22f, 0.14f, 0.06f}, 0.02f);
  // The box ends at z = 0.19, so lights centred at 0.185 with a radius of 0.022 show as low domes.
  for (auto [x, color] : {std::pair(-0.06f, RED), std::pair(0.0f, AMBER), std::pair(0.06f, TEAL)}) {
    torso.Paint(color).Sphere({x, 0.25f, 0.185f}, 0.022f, 8);
  }
  torso.Paint(CHROME).Mirrored([&] { torso.Capsule({0.085f, 0.1f, -0.2f}, {0.085f, 0.32f, -0.2f}, 0.08f); });
}

// Indexed by character id, so the order is what gives an id its looks. An entry left out would
// still compile and leave an outfit without its dressing functions.
const Outfit OUTFITS[CHARACTER_MODEL_COUNT] = {
    {.skin = FAIR,
     .top = ORANGE,
     .sleeves = ORANGE,
     .forearms = ORANGE,
     .hands = FAIR,
     .trousers = DENIM,
     .shins = DENIM,
     .shoes = RED,
     .brows = CHESTNUT,
     .dressHead = SkaterHead,
     .dressTorso = SkaterTorso},
    {.skin = FAIR,
     .top = AMBER,
     .sleeves = AMBER,
     .forearms = FAIR,
     .hands = FAIR,
     .trousers = TEAL.Shaded(0.72f),
     .shins = TEAL.Shaded(0.72f),
     .shoes = CHESTNUT,
     .brows = CHESTNUT,
     .dressHead = MechanicHead,
     .dressTorso = MechanicTorso},
    {.skin = BROWN,
     .top = PURPLE,
     .sleeves = PURPLE,
     .forearms = PURPLE,
     .hands = BROWN,
     .trousers = GRAPHITE,
     .shins = GRAPHITE,
     .shoes = AMBER,
     .dressHead = DeeJayHead,
     .dressTorso = DeeJayTorso},
    {.skin = TAN,
     .top = IVORY,
     .sleeves = IVORY,
     .forearms = BLUE,
     .hands = RED,
     .trousers = IVORY,
     .shins = BLUE,
     .shoes = RED,
     .dressHead = DaredevilHead,
     .dressTorso = DaredevilTorso},
    {.skin = TAN,
     .top = IVORY,
     .sleeves = IVORY,
     .forearms = IVORY,
     .hands = ORANGE,
     .trousers = IVORY,
     .shins = IVORY,
     .shoes = ORANGE,
     .dressHead = AstronautHead,
     .dressTorso = AstronautTorso},
};

// Buckle, tie and badge lie over the belt and shirt in turn; the shoulder boards reuse the tie's
// navy. The star is on one side only, so it is not mirrored.
void OfficerTorso(MeshBuilder& torso, const MeshBuilder& bare) {
  AddBand(torso, bare, 0.035f, 0.07f, INK);
  torso.Paint(CHROME).Box({0, 0.035f, 0.16f}, {0.08f, 0.06f, 0.03f}, 0.01f);
  torso.Paint(NAVY).Decal(bare, {{0, 0.16f}, {-0.04f, 0.21f}, {-0.015f, 0.47f}, {0.015f, 0.47f}, {0.04f, 0.21f}});
  torso.Mirrored([&] { torso.Box({0.19f, 0.44f, 0}, {0.13f, 0.03f, 0.08f}, 0.012f); });
  AddChestStar(torso, {-0.11f, 0.31f}, 0.05f, AMBER);
}

// The head is white, and takes its colour from the skin texture.
const Outfit OFFICER{.skin = WHITE,
                     .top = Color::Hex(0x6FA8F0),
                     .sleeves = Color::Hex(0x6FA8F0),
                     .forearms = Color::Hex(0x6FA8F0),
                     .hands = IVORY,
                     .trousers = UNIFORM,
                     .shins = UNIFORM,
                     .shoes = INK,
                     .dressHead = [](MeshBuilder& head) { AddShortHair(head, DARK_HAIR); },
                     .dressTorso = OfficerTorso};

// Like the hats and glasses, this is modelled around the centre of the head, because
// BuildPoliceModel attaches it at HEAD_CENTER.
void ModelMoustache(MeshBuilder& part) {
  part.Paint(DARK_HAIR).Mirrored([&] {
    part.At({0.05f, -0.078f, 0.228f}, {0, 14, -14}, [&] { part.Ellipsoid({}, {0.065f, 0.026f, 0.026f}, 8); });
  });
}

void ModelPeakedCap(MeshBuilder& part) {
  part.At({0, 0.12f, -0.02f}, {-10, 0, 0}, [&] {
    // Four profile points make three surfaces, each with a colour of its own: an ivory band, then
    // the flaring side and the top in the uniform's blue.
    part.Lathe({{0.255f, 0}, {0.25f, 0.07f}, {0.31f, 0.15f}, {0, 0.2f}}, 16, {IVORY, UNIFORM, UNIFORM});
    part.Paint(INK).Ellipsoid({0, 0, 0.22f}, {0.19f, 0.02f, 0.15f});
    part.Paint(AMBER).Extrude(StarOutline({0, 0.09f}, 0.05f, 0.024f), 0.24f, 0.3f);
  });
}

void ModelPatrolHat(MeshBuilder& part) {
  const Color felt = Color::Hex(0xB98B4E);
  part.At({0, 0.13f, -0.02f}, {-8, 0, 0}, [&] {
    // The profile begins and ends on the axis, so the hat is closed. Seven points make six
    // surfaces, and the fourth, between heights 0.025 and 0.07, is the dark hatband.
    part.Lathe({{0, 0}, {0.42f, 0}, {0.42f, 0.02f}, {0.24f, 0.025f}, {0.23f, 0.07f}, {0.16f, 0.22f}, {0, 0.25f}}, 16,
               {felt, felt, felt, INK, felt, felt});
  });
}

}  // namespace

Animator& BuildCharacterModel(GameObject& root, int characterId) {
  // Must stay ahead of the array access below, which has no bounds check of its own.
  CheckModelId("character", characterId, CHARACTER_MODEL_COUNT);
  return BuildFigure(root, "char_" + std::to_string(characterId), OUTFITS[characterId]);
}

PoliceModel BuildPoliceModel(GameObject& root) {
  BuildFigure(root, "police", OFFICER);
  // Relies on BuildFigure naming the head's object "head"; the accessories become its children and
  // so move with it.
  GameObject& head = *root.FindDeep("head");
  // Builds one accessory and leaves it switched off, so an officer starts bareheaded, without
  // moustache or glasses, until the caller activates some. The mesh is shared under a key such as
  // "police/cap", so a name must stay unique to its shape.
  const auto addChoice = [&head](const std::string& name, std::function<void(MeshBuilder&)> model) {
    GameObject& part =
        AddModelPart(head, name, SharedMesh("police/" + name, std::move(model)), Finish::Matte, HEAD_CENTER)
            .GetObject();
    part.SetActive(false);
    return &part;
  };
  PoliceModel police{.moustache = addChoice("moustache", ModelMoustache),
                     .hats = {addChoice("cap", ModelPeakedCap), addChoice("hat", ModelPatrolHat)},
                     .glasses = addChoice("glasses", [](MeshBuilder& part) { AddSunglasses(part, CHROME); })};
  // Each tone becomes a 2 by 2 texture of a single colour. The white head shows that colour
  // unchanged, so swapping the texture is enough to change the skin.
  for (Color tone : {FAIR, TAN, BROWN})
    police.skinTextures.push_back(std::make_shared<Texture>(Int2(2), Color32(tone)));
  auto& face = head.Require<MeshRenderer>();
  // The first tone is the default. The material is read only after OwnMaterial() has been called,
  // so that skinMaterial is the one that carries this texture.
  face.OwnMaterial().texture = police.skinTextures.front();
  police.skinMaterial = face.material;
  return police;
}

}  // namespace sky

/*
 * Builds the four mascots and animates them with one shared controller. Each table row gives a
 * body model and the places of the eyes, mouth and shoulders; the eyes become part of the body
 * mesh, while mouth and arms are children of the body, so they follow its hops and falls. The
 * mascots chatter until the "Fall" trigger topples them, then get up by themselves after a set
 * time. Joint order, controller names and child names have to match.
 */
#include "content/models/Figure.h"
#include "content/models/PropModels.h"
#include "platform/animation/Animator.h"

namespace sky {
namespace {

using namespace Swatch;

enum Joint { BODY, MOUTH, LEFT_ARM, RIGHT_ARM };

// Counted from the start of the fall, so with 0.5 seconds of toppling a mascot lies for about 3.5.
constexpr float FALL_SECONDS = 4;

/// A mascot is a body with a face, a mouth that chatters and two arms that wave.
struct Mascot {
  // Models the body standing on y = 0 and facing +Z, without eyes, mouth or arms.
  void (*model)(MeshBuilder& body);
  Vec3 eyes;  ///< the right one
  Vec3 mouth;
  Vec3 shoulder;  ///< the right one
  Color arms;
};

void ModelCactus(MeshBuilder& body) {
  const Color clay = Color::Hex(0xD9733F), green = Color::Hex(0x45B649);
  // Six colours for the six bands between the points; the last band, which dips to 0.78 in the
  // middle, is the soil. The plant starts inside the pot, so its round lower end stays hidden.
  body.Lathe({{0, 0}, {0.55f, 0}, {0.7f, 0.6f}, {0.8f, 0.6f}, {0.8f, 0.82f}, {0.68f, 0.82f}, {0, 0.78f}}, 16,
             {clay, clay, clay, clay.Shaded(1.1f), clay, Color::Hex(0x5A3A22)});
  body.Paint(green).Capsule({0, 1.0f, 0}, {0, 2.25f, 0}, 0.6f, 16);
  // Spines start at a radius of 0.58, just inside the body's 0.6, so no gap shows. The first
  // points backwards, and with an odd number of them the face lies between two.
  body.Paint(IVORY).Around(UP, 7, [&] {
    for (float y : {1.1f, 1.45f}) body.Cone({0, y, -0.58f}, {0, y + 0.05f, -0.76f}, 0.03f, 0, 4);
  });
  body.At({0.2f, 2.82f, 0.1f}, {15, 0, -20}, [&] {
    body.Paint(0xFF5FA2).Around(UP, 6, [&] { body.Ellipsoid({0, 0.04f, 0.2f}, {0.11f, 0.06f, 0.17f}, 8); });
    body.Paint(AMBER).Sphere({0, 0.07f, 0}, 0.11f, 8);
  });
}

void ModelRobot(MeshBuilder& body) {
  body.Mirrored([&] {
    body.Paint(RED).Box({0.32f, 0.13f, 0.1f}, {0.46f, 0.26f, 0.75f}, 0.08f);
    body.Paint(STEEL).Cylinder({0.32f, 0.2f, 0}, {0.32f, 0.8f, 0}, 0.13f, 10);
    body.Paint(AMBER).Cylinder({0.6f, 2.25f, 0}, {0.76f, 2.25f, 0}, 0.18f, 10);
  });
  body.Paint(BLUE).Box({0, 1.2f, 0}, {1.2f, 1.0f, 0.85f}, 0.14f);
  body.Paint(NAVY).Box({0, 1.25f, 0.42f}, {0.75f, 0.45f, 0.06f}, 0.03f);
  for (auto [x, color] : {std::pair(-0.22f, RED), std::pair(0.0f, AMBER), std::pair(0.22f, TEAL)}) {
    body.Paint(color).Sphere({x, 1.25f, 0.44f}, 0.08f, 8);
  }
  body.Paint(CHROME).Box({0, 2.22f, 0}, {1.3f, 0.96f, 0.95f}, 0.16f);
  // The neck bridges the gap between the body's top at 1.7 and the head's bottom at 1.74, and the
  // antenna starts inside the head.
  body.Paint(STEEL).Cylinder({0, 1.6f, 0}, {0, 1.8f, 0}, 0.22f).Cylinder({0, 2.6f, 0}, {0, 2.95f, 0}, 0.03f, 6);
  body.Paint(RED).Sphere({0, 3, 0}, 0.11f, 10);
}

void ModelPenguin(MeshBuilder& body) {
  // Kept apart as the surface for the decals. The two face patches cross the centre line and
  // overlap at the same height, which does not show because both are ivory.
  MeshBuilder egg;
  egg.Paint(0x26365E).Lathe({{0, 0.1f},
                             {0.5f, 0.18f},
                             {0.78f, 0.55f},
                             {0.85f, 1.05f},
                             {0.76f, 1.6f},
                             {0.66f, 2.1f},
                             {0.52f, 2.5f},
                             {0.28f, 2.72f},
                             {0, 2.78f}},
                            18);
  body.Append(egg).Paint(IVORY).Decal(egg, OvalOutline({0, 0.98f}, {0.6f, 0.68f}, 18), 0.012f);
  body.Mirrored([&] {
    body.Paint(IVORY).Decal(egg, OvalOutline({0.19f, 2.15f}, {0.3f, 0.36f}, 14), 0.012f);
    body.Paint(ORANGE).Ellipsoid({0.36f, 0.09f, 0.42f}, {0.27f, 0.1f, 0.42f}, 10);
  });
  body.Ellipsoid({0, 2.04f, 0.7f}, {0.2f, 0.09f, 0.26f}, 10);
  body.Paint(RED)
      .Torus({0, 1.66f, 0}, 0.72f, 0.13f, 18)
      .Beam({0.38f, 1.62f, 0.72f}, {0.46f, 1.05f, 0.76f}, {0.26f, 0.08f}, 0.03f);
  body.Cone({0, 2.62f, 0}, {0, 3.0f, -0.08f}, 0.42f, 0.06f).Paint(IVORY).Sphere({0, 3.03f, -0.08f}, 0.13f, 10);
}

void ModelRocket(MeshBuilder& body) {
  body.Lathe({{0, 0.25f},
              {0.42f, 0.2f},
              {0.34f, 0.5f},
              {0.52f, 0.52f},
              {0.62f, 0.85f},
              {0.68f, 1.4f},
              {0.66f, 1.9f},
              {0.55f, 2.4f},
              {0.32f, 2.85f},
              {0, 3.2f}},
             18, {INK, STEEL, STEEL, RED, IVORY, IVORY, IVORY, RED, RED});
  // Turned by 45 degrees so that the fins stand on the diagonals and leave the face and the star
  // clear. They reach down to y = 0, below the nozzle at 0.2, and carry the rocket.
  body.Paint(RED).At({}, {0, 45, 0}, [&] {
    body.Around(UP, 4, [&] {
      body.Extrude({{0.5f, 0.6f}, {0.62f, 1.2f}, {1.0f, 0.65f}, {1.02f, 0}, {0.85f, 0}}, -0.05f, 0.05f);
    });
  });
  // The hull's radius is about 0.65 at this height, so the star's back is buried and its front
  // stands out by about 0.04.
  body.Paint(AMBER).Extrude(StarOutline({0, 1.1f}, 0.2f, 0.09f), 0.55f, 0.69f);
}

// Indexed by mascot id. A row left out would still compile and leave a null `model`.
const Mascot MASCOTS[MASCOT_MODEL_COUNT] = {
    {ModelCactus, {0.22f, 2.2f, 0.52f}, {0, 1.82f, 0.57f}, {0.55f, 1.5f, 0}, Color::Hex(0x45B649)},
    {ModelRobot, {0.28f, 2.36f, 0.46f}, {0, 2.0f, 0.46f}, {0.62f, 1.45f, 0}, STEEL},
    {ModelPenguin, {0.21f, 2.27f, 0.55f}, {0, 1.93f, 0.68f}, {0.74f, 1.35f, 0}, Color::Hex(0x26365E)},
    {ModelRocket, {0.22f, 2.0f, 0.58f}, {0, 1.62f, 0.65f}, {0.64f, 1.5f, 0}, BLUE},
};

// Sway and hop share one rate, so the body lands each time it passes upright, twice per sway. The
// product of two sines makes the mouth chatter in bursts, at scales between 0.6 and 1.1.
void PoseChatter(const Animator&, float seconds, std::span<JointPose> joints) {
  joints[BODY].angles = {0, 10 * std::sin(seconds * 1.3f), 4 * std::sin(seconds * 3)};
  joints[BODY].offset.y = 0.08f * std::abs(std::sin(seconds * 3));
  joints[MOUTH].scale = 0.85f + 0.25f * std::sin(seconds * 13) * std::sin(seconds * 2.1f);
  joints[LEFT_ARM].angles.z = 22 * std::sin(seconds * 3);
  joints[RIGHT_ARM].angles.z = 25 * std::sin(seconds * 6);
}

void PoseFall(const Animator&, float seconds, std::span<JointPose> joints) {
  constexpr float TOPPLE_SECONDS = 0.5f;
  // Squaring `down` makes the fall speed up: halfway through its time the body has tipped only 22
  // of the 88 degrees. The bounce starts from zero at the landing, so there is no jump, and fades
  // out quickly.
  const float down = Clamp01(seconds / TOPPLE_SECONDS), after = std::max(0.0f, seconds - TOPPLE_SECONDS);
  const float bounce = std::abs(std::sin(after * 9)) * std::exp(-4 * after);
  // The body turns about its foot onto its back, so it is raised as it tips; otherwise its rear
  // half would sink into the ground.
  joints[BODY] = {.angles = {-88 * down * down + 14 * bounce, 0, 0}, .offset = {0, 0.62f * down, 0}};
  joints[MOUTH].scale = 1.2f;
  joints[LEFT_ARM].angles.z = joints[RIGHT_ARM].angles.z = 30 * std::sin(seconds * 12);
}

std::shared_ptr<AnimatorController> MakeController() {
  const auto hasLain = [](const Animator& animator) { return animator.StateTime() > FALL_SECONDS; };
  return std::make_shared<AnimatorController>(
      AnimatorController{.name = "Mascot",
                         .joints = {"body", "mouth", "arm_L", "arm_R"},
                         .states = {{"Idle", PoseChatter}, {"Fall", PoseFall}},
                         .transitions = {{.to = "Fall", .trigger = "Fall", .fadeSeconds = 0.1f},
                                         {.from = "Fall", .to = "Idle", .when = hasLain, .fadeSeconds = 0.7f}}});
}

void AddEyes(MeshBuilder& body, Vec3 eye) {
  body.Mirrored([&] {
    body.Paint(WHITE).Ellipsoid(eye, {0.17f, 0.2f, 0.11f});
    // Each layer stands out further than the last: the white to 0.11 in front of the eye's centre,
    // the pupil to 0.13 and the glint to 0.15.
    body.Paint(INK).Ellipsoid(eye + Vec3(-0.02f, -0.01f, 0.08f), {0.095f, 0.115f, 0.05f}, 10);
    body.Paint(WHITE).Sphere(eye + Vec3(0.01f, 0.04f, 0.12f), 0.03f, 6);
  });
}

// Modelled around its own origin, so that the pose can scale it in place, and deep enough at the
// back to sink into the body.
void ModelMouth(MeshBuilder& mouth) {
  mouth.Paint(0x6E1626).Extrude(
      {{-0.24f, 0.08f}, {0.24f, 0.08f}, {0.2f, -0.05f}, {0.09f, -0.14f}, {-0.09f, -0.14f}, {-0.2f, -0.05f}}, -0.1f,
      0.05f);
  mouth.Paint(0xFF6B81).Ellipsoid({0, -0.07f, 0.04f}, {0.11f, 0.055f, 0.03f}, 8);
  mouth.Paint(WHITE).Box({0, 0.05f, 0.03f}, {0.34f, 0.05f, 0.05f});
}

}  // namespace

Animator& BuildMascotModel(GameObject& root, int mascotId) {
  CheckModelId("mascot", mascotId, MASCOT_MODEL_COUNT);
  const Mascot& mascot = MASCOTS[mascotId];
  const std::string name = "mascot_" + std::to_string(mascotId);
  // The reference stays valid for as long as the mesh function is kept, since the table is static.
  const auto bodyMesh = SharedMesh(name, [&mascot](MeshBuilder& builder) {
    mascot.model(builder);
    AddEyes(builder, mascot.eyes);
  });
  GameObject& body = AddModelPart(root, "body", bodyMesh, Finish::Plastic).GetObject();
  AddModelPart(body, "mouth", SharedMesh("mascot_mouth", ModelMouth), Finish::Plastic, mascot.mouth);
  for (auto [arm, x] : {std::pair("arm_L", -1.0f), std::pair("arm_R", 1.0f)}) {
    // Each arm needs its own mesh, as the bend at the elbow points outwards. The origin is the
    // shoulder, about which the pose swings the arm.
    const auto mesh = SharedMesh(name + "/" + arm, [&mascot, x = x](MeshBuilder& builder) {
      const Vec3 elbow(x * 0.4f, 0, 0), hand(x * 0.52f, 0.45f, 0.05f);
      builder.Paint(mascot.arms).Capsule({}, elbow, 0.15f).Capsule(elbow, hand, 0.15f);
      builder.Paint(IVORY).Sphere(hand, 0.21f, 10);
    });
    AddModelPart(body, arm, mesh, Finish::Plastic, mascot.shoulder * Vec3(x, 1, 1));
  }
  auto& animator = root.Add<Animator>();
  animator.SetController(SharedAsset<AnimatorController>("Animators/Mascot", MakeController));
  return animator;
}

}  // namespace sky

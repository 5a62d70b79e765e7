/*
 * Builds toy figures as a tree of jointed parts and poses them for standing, walking, running and
 * sitting in a car. The torso and thighs hang from the hips, the head and arms from the torso, and
 * each forearm or shin from the limb above it, so a turned joint carries all below it. The pose
 * functions write joint angles by index, and the controller ties these indices to the part names,
 * so the enum, the name list and the built objects must agree. Bulk functions serve both the
 * visible meshes and the coarse shadow shapes.
 */
#include "content/models/Figure.h"

#include "platform/animation/Animator.h"

namespace sky {
namespace {

using namespace Swatch;

// Each right limb follows its left one.
enum Joint { HIPS, TORSO, HEAD, ARM, FOREARM = ARM + 2, THIGH = FOREARM + 2, SHIN = THIGH + 2 };

// Puts the soles on the ground: 0.66 less 0.01 to the thigh, 0.28 to the shin and 0.37 to the sole
// is 0. A change to any of these lengths needs one here.
constexpr float HIP_HEIGHT = 0.66f;
constexpr float SEATED_SCALE = 0.74f;  // the big head would not fit under a roof
constexpr float WALK_SPEED = 1.5f, RUN_SPEED = 4.5f;

/// The state's time counts strides, so that the feet keep up with the ground at any speed.
float StridesPerSecond(const Animator& animator) {
  // The sign is dropped, so walking backwards also runs the clock forwards. The rate is 0.35 at
  // rest, 1.53 at a speed of 1.5 and 2.19 at 4.5; above a walk only the last term still grows, and
  // longer swings cover the rest.
  const float speed = std::abs(animator.GetFloat("Forward"));
  return 0.35f + 0.85f * std::min(speed, WALK_SPEED) / WALK_SPEED + 0.22f * speed;
}

// Layers idle, walk and run motions by weight instead of switching between them: at rest only the
// breath, the glance and the slight stance remain, at 1.5 the walk is full, and at 4.5 the run's
// extra amplitude is full. Angles are in degrees, while the sines take `phase` in radians, one
// turn per stride.
void PoseGrounded(const Animator& animator, float strides, std::span<JointPose> joints) {
  const float speed = std::abs(animator.GetFloat("Forward"));
  const float moving = InverseLerp(0, WALK_SPEED, speed), running = InverseLerp(WALK_SPEED, RUN_SPEED, speed);
  const float idle = 1 - moving, phase = 2 * PI * strides, breath = std::sin(phase) * idle;
  // Two bobs per stride, one per step. The factor 1 - 2 * running turns from 1 to -1, so a walker
  // is highest as the legs pass each other and a runner is lowest there. Taking off 0.6 keeps the
  // hips mostly below their rest height: from -0.024 to 0.006 at a walk.
  joints[HIPS].offset.y = moving * (0.015f + 0.03f * running) * (std::cos(2 * phase) * (1 - 2 * running) - 0.6f);
  joints[TORSO].angles = {3 * moving + 10 * running + breath, 8 * moving * std::sin(phase), 0};
  joints[TORSO].offset.y = 0.006f * breath;
  // The head undoes most of what the torso does, so that the face stays steady: 6 of the 8 degrees
  // of twist and 8 of the 10 of running lean. At rest it glances about at 0.31 of the breathing
  // rate, so the two do not repeat together.
  joints[HEAD].angles = {-8 * running - 1.5f * breath,
                         14 * idle * std::sin(phase * 0.31f) - 6 * moving * std::sin(phase), 0};
  for (int side = 0; side < 2; ++side) {
    const float outwards = side ? 1 : -1;
    // The sides swing in opposite directions. A negative thigh angle points forwards, so `lift` is
    // above zero just while that leg travels forwards, and the knee bends then and not while the
    // foot is on the ground.
    const float swing = outwards * moving * std::sin(phase), lift = std::max(0.0f, -outwards * std::cos(phase));
    joints[THIGH + side].angles = {swing * (28 + 20 * running) - 10 * running, outwards * 6 * idle,
                                   outwards * 3 * idle};
    // The knee keeps a bend of 6 degrees in motion and peaks at 48 at a walk and 93 at a full run.
    joints[SHIN + side].angles.x = moving * (6 + lift * (42 + 45 * running));
    // The minus sign sets each arm against the leg of its own side.
    joints[ARM + side].angles = {-swing * (26 + 26 * running), 0, outwards * (12 + 2 * breath)};
    joints[FOREARM + side].angles.x = -16 - 10 * moving - 55 * running;
  }
}

void PoseSeated(const Animator&, float seconds, std::span<JointPose> joints) {
  // Cancels the hips' rest height, so a seated figure's root is at its hips and not at its feet.
  // The scale passes down to all the other parts: the top of the bare head, 0.995 above the hips
  // when upright, comes to about 0.74.
  joints[HIPS] = {.offset = {0, -HIP_HEIGHT, 0}, .scale = SEATED_SCALE};
  joints[TORSO].angles.x = -4;
  joints[HEAD].angles = {4, 5 * std::sin(seconds * 0.7f), 0};
  for (int side = 0; side < 2; ++side) {
    joints[THIGH + side].angles.x = -92;
    joints[SHIN + side].angles.x = 14;
    joints[ARM + side].angles = {-74, side ? -6 : 6, 0};
    joints[FOREARM + side].angles.x = -30;
  }
}

// The joint names stand in the order of `Joint`, and a pose writes to the wrong limb if the two
// differ. The conditions are opposites, so just one state is wanted at a time. Only "Grounded"
// brings its own clock; the seated pose reads plain seconds.
std::shared_ptr<AnimatorController> MakeController() {
  return std::make_shared<AnimatorController>(AnimatorController{
      .name = "Figure",
      .joints = {"hips", "torso", "head", "arm_L", "arm_R", "forearm_L", "forearm_R", "thigh_L", "thigh_R", "shin_L",
                 "shin_R"},
      .states = {{"Grounded", PoseGrounded, StridesPerSecond}, {"Drive Car", PoseSeated}},
      .transitions = {
          {.to = "Drive Car", .when = [](const Animator& a) { return a.GetBool("DriveCar"); }, .fadeSeconds = 0},
          {.to = "Grounded", .when = [](const Animator& a) { return !a.GetBool("DriveCar"); }, .fadeSeconds = 0},
      }});
}

// Lays the face on the bare head in steps of 3 mm, so that overlapping decals do not flicker: eye
// white, then pupil, then glint. The brows can share the lowest step with the eye whites, since
// these end at a height of 0.066 and the brows start at 0.082.
void AddFace(MeshBuilder& builder, const MeshBuilder& surface, Color brows) {
  constexpr float LAYER = 0.003f;
  builder.Mirrored([&] {
    builder.Paint(WHITE).Decal(surface, OvalOutline({0.092f, 0.012f}, {0.046f, 0.054f}), LAYER);
    builder.Paint(INK).Decal(surface, OvalOutline({0.086f, 0.01f}, {0.031f, 0.041f}), 2 * LAYER);
    builder.Paint(WHITE).Decal(surface, OvalOutline({0.094f, 0.026f}, Vec2(0.011f), 6), 3 * LAYER);
    builder.Paint(brows).Decal(surface, {{0.05f, 0.082f}, {0.052f, 0.102f}, {0.1f, 0.106f}, {0.14f, 0.082f}}, LAYER);
  });
  const Outline smile{{-0.072f, -0.088f}, {0.072f, -0.088f},  {0.056f, -0.125f},
                      {0.022f, -0.147f},  {-0.022f, -0.147f}, {-0.056f, -0.125f}};
  builder.Paint(0x7A1F2B).Decal(surface, smile, LAYER);
  builder.Paint(WHITE).Decal(surface, {{-0.06f, -0.092f}, {0.06f, -0.092f}, {0.05f, -0.11f}, {-0.05f, -0.11f}},
                             2 * LAYER);
}

// The bulk of each part, with as many sides as it is given: the model's, or a few for its shadow. Fewer sides lie
// within more, so that a part never shades itself.

constexpr int SHADOW_SIDES = 6;
// Pairs of radius and height, from the waist up. The profile stops at a radius of 0.07, which the
// neck of the head part fills.
const std::vector<Vec2> TRUNK{{0, 0},         {0.205f, 0},    {0.215f, 0.06f}, {0.21f, 0.2f},
                              {0.22f, 0.35f}, {0.18f, 0.44f}, {0.07f, 0.49f}};
const std::vector<Vec2> SHOE{{0, 0}, {0.098f, 0}, {0.1f, 0.035f}, {0.09f, 0.085f}, {0.055f, 0.13f}, {0, 0.145f}};

void HipsBulk(MeshBuilder& part, int sides) { part.Ellipsoid({0, 0.03f, 0}, {0.195f, 0.14f, 0.145f}, sides); }

void TorsoBulk(MeshBuilder& part, int sides) {
  // Flattened from front to back: the widest radius of 0.22 becomes a depth of about 0.17.
  part.At({}, {}, {1, 1, 0.76f}, [&] { part.Lathe(TRUNK, sides); });
}

void HeadBulk(MeshBuilder& part, int sides) { part.Ellipsoid(HEAD_CENTER, {0.255f, 0.245f, 0.24f}, sides); }

// Like the other limbs, it hangs down from the origin, so turning the joint swings it about its
// upper end.
void ArmBulk(MeshBuilder& part, int sides) { part.Capsule({0, -0.19f, 0}, {}, 0.072f, sides); }

void ForearmBulk(MeshBuilder& part, int sides) { part.Capsule({0, -0.14f, 0}, {}, 0.06f, sides); }

void HandBulk(MeshBuilder& part, int sides) { part.Ellipsoid({0, -0.215f, 0}, {0.062f, 0.075f, 0.07f}, sides); }

void ThighBulk(MeshBuilder& part, int sides) { part.Capsule({0, -0.26f, 0}, {}, 0.095f, sides); }

void ShinBulk(MeshBuilder& part, int sides) { part.Capsule({0, -0.22f, 0}, {}, 0.08f, sides); }

void ShoeBulk(MeshBuilder& part, int sides, const std::vector<Color>& colors = {}) {
  // Stretched lengthwise and moved forwards, so that the shoe reaches 0.205 ahead of the ankle and
  // 0.115 behind it.
  part.At({0, -0.37f, 0.045f}, {}, {1, 1, 1.6f}, [&] { part.Lathe(SHOE, sides, colors); });
}

void ModelHips(MeshBuilder& part, const Outfit& outfit) { HipsBulk(part.Paint(outfit.trousers), 12); }

// The bare trunk is built apart and then copied in, so that `dressTorso` can lay decals on a
// surface free of what it has already added.
void ModelTorso(MeshBuilder& part, const Outfit& outfit) {
  MeshBuilder bare;
  TorsoBulk(bare.Paint(outfit.top), 14);
  part.Append(bare);
  outfit.dressTorso(part, bare);
}

void ModelHead(MeshBuilder& part, const Outfit& outfit) {
  MeshBuilder bare;
  HeadBulk(bare.Paint(outfit.skin), 18);
  part.Append(bare).At(HEAD_CENTER, {}, [&] {
    // Reaches from 0.06 below the head's joint to 0.04 above it, which sinks it into the top of
    // the torso.
    part.Paint(outfit.skin).Cylinder({0, -0.3f, 0}, {0, -0.2f, 0}, 0.07f, 8);
    part.Mirrored([&] { part.Ellipsoid({0.25f, -0.03f, 0}, {0.035f, 0.055f, 0.04f}, 8); });
    part.Paint(outfit.skin * Color{0.98f, 0.9f, 0.87f})
        .Crease(80)
        .Ellipsoid({0, -0.04f, 0.235f}, {0.03f, 0.024f, 0.028f}, 8);
    AddFace(part.Crease(60), bare, outfit.brows);
    outfit.dressHead(part);
  });
}

void ModelArm(MeshBuilder& part, const Outfit& outfit) { ArmBulk(part.Paint(outfit.sleeves), 10); }

void ModelForearm(MeshBuilder& part, const Outfit& outfit) {
  ForearmBulk(part.Paint(outfit.forearms), 10);
  HandBulk(part.Paint(outfit.hands), 10);
  part.Ellipsoid({0, -0.19f, 0.06f}, {0.028f, 0.04f, 0.03f}, 8);
}

void ModelThigh(MeshBuilder& part, const Outfit& outfit) { ThighBulk(part.Paint(outfit.trousers), 10); }

void ModelShin(MeshBuilder& part, const Outfit& outfit) {
  ShinBulk(part.Paint(outfit.shins), 10);
  // Five colours for the five bands between the six points of the profile: the underside and the
  // lowest 0.035 of the wall make a pale sole.
  ShoeBulk(part, 12, {IVORY, IVORY, outfit.shoes, outfit.shoes, outfit.shoes});
}

// Plain function pointers, so a part's lambdas cannot capture; all that varies comes in through
// the outfit.
struct Part {
  void (*model)(MeshBuilder&, const Outfit&);
  void (*shadow)(MeshBuilder&);
};

constexpr Part HIPS_PART{ModelHips, [](MeshBuilder& part) { HipsBulk(part, SHADOW_SIDES); }};
constexpr Part TORSO_PART{ModelTorso, [](MeshBuilder& part) { TorsoBulk(part, SHADOW_SIDES); }};
constexpr Part HEAD_PART{ModelHead, [](MeshBuilder& part) { HeadBulk(part, SHADOW_SIDES); }};
constexpr Part ARM_PART{ModelArm, [](MeshBuilder& part) { ArmBulk(part, SHADOW_SIDES); }};
constexpr Part FOREARM_PART{ModelForearm, [](MeshBuilder& part) {
                              ForearmBulk(part, SHADOW_SIDES);
                              HandBulk(part, SHADOW_SIDES);
                            }};
constexpr Part THIGH_PART{ModelThigh, [](MeshBuilder& part) { ThighBulk(part, SHADOW_SIDES); }};
constexpr Part SHIN_PART{ModelShin, [](MeshBuilder& part) {
                           ShinBulk(part, SHADOW_SIDES);
                           ShoeBulk(part, SHADOW_SIDES);
                         }};

}  // namespace

// Meshes are kept under `name` and the part alone, so left and right share one, and limb models
// must look right on both sides. A second outfit under a known name would get the first one's
// meshes. The mesh functions hold a reference to `outfit` for the run.
Animator& BuildFigure(GameObject& root, const std::string& name, const Outfit& outfit) {
  const auto addJoint = [&](GameObject& parent, const std::string& part, const char* side, Vec3 position,
                            const Part& kind) -> GameObject& {
    auto mesh = SharedMesh(name + "/" + part, [kind, &outfit](MeshBuilder& builder) { kind.model(builder, outfit); });
    MeshRenderer& renderer = AddModelPart(parent, part + side, std::move(mesh), Finish::Matte, position);
    // Every figure has the same bulk.
    renderer.shadowShape = ShadowShape("figure/" + part, kind.shadow);
    return renderer.GetObject();
  };
  GameObject& hips = addJoint(root, "hips", "", {0, HIP_HEIGHT, 0}, HIPS_PART);
  GameObject& torso = addJoint(hips, "torso", "", {0, 0.04f, 0}, TORSO_PART);
  addJoint(torso, "head", "", {0, 0.47f, 0}, HEAD_PART);
  for (auto [side, x] : {std::pair("_L", -1.0f), std::pair("_R", 1.0f)}) {
    GameObject& arm = addJoint(torso, "arm", side, {x * 0.235f, 0.37f, 0}, ARM_PART);
    addJoint(arm, "forearm", side, {0, -0.21f, 0}, FOREARM_PART);
    GameObject& thigh = addJoint(hips, "thigh", side, {x * 0.1f, -0.01f, 0}, THIGH_PART);
    addJoint(thigh, "shin", side, {0, -0.28f, 0}, SHIN_PART);
  }
  auto& animator = root.Add<Animator>();
  // Seated, a figure is seen through a car's glass, and its shadow falls through the car's windows onto the car.
  animator.onStateChanged.Subscribe(&animator, [&root](const std::string& state) {
    // Goes through the whole tree on each change of state and sets the flag both ways, so leaving
    // the car undoes it.
    root.Visit([seated = state == "Drive Car"](GameObject& part) {
      if (auto* renderer = part.Get<MeshRenderer>()) renderer->castsShapeUpClose = seated;
    });
  });
  animator.SetController(SharedAsset<AnimatorController>("Animators/Figure", MakeController));
  // Poses the joints before returning, so the figure is not handed over in its bare built stance.
  animator.ApplyPose();
  return animator;
}

}  // namespace sky

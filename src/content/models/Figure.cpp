#include "content/models/Figure.h"

#include "platform/animation/Animator.h"

namespace sky {
namespace {

using namespace Swatch;

// Each right limb follows its left one.
enum Joint { HIPS, TORSO, HEAD, ARM, FOREARM = ARM + 2, THIGH = FOREARM + 2, SHIN = THIGH + 2 };

constexpr float HIP_HEIGHT = 0.66f;
constexpr float SEATED_SCALE = 0.74f;  // the big head would not fit under a roof
constexpr float WALK_SPEED = 1.5f, RUN_SPEED = 4.5f;

/// The state's time counts strides, so that the feet keep up with the ground at any speed.
float StridesPerSecond(const Animator& animator) {
  const float speed = std::abs(animator.GetFloat("Forward"));
  return 0.35f + 0.85f * std::min(speed, WALK_SPEED) / WALK_SPEED + 0.22f * speed;
}

void PoseGrounded(const Animator& animator, float strides, std::span<JointPose> joints) {
  const float speed = std::abs(animator.GetFloat("Forward"));
  const float moving = InverseLerp(0, WALK_SPEED, speed), running = InverseLerp(WALK_SPEED, RUN_SPEED, speed);
  const float idle = 1 - moving, phase = 2 * PI * strides, breath = std::sin(phase) * idle;
  joints[HIPS].offset.y = moving * (0.015f + 0.03f * running) * (std::cos(2 * phase) * (1 - 2 * running) - 0.6f);
  joints[TORSO].angles = {3 * moving + 10 * running + breath, 8 * moving * std::sin(phase), 0};
  joints[TORSO].offset.y = 0.006f * breath;
  joints[HEAD].angles = {-8 * running - 1.5f * breath,
                         14 * idle * std::sin(phase * 0.31f) - 6 * moving * std::sin(phase), 0};
  for (int side = 0; side < 2; ++side) {
    const float outwards = side ? 1 : -1;
    const float swing = outwards * moving * std::sin(phase), lift = std::max(0.0f, -outwards * std::cos(phase));
    joints[THIGH + side].angles = {swing * (28 + 20 * running) - 10 * running, outwards * 6 * idle,
                                   outwards * 3 * idle};
    joints[SHIN + side].angles.x = moving * (6 + lift * (42 + 45 * running));
    joints[ARM + side].angles = {-swing * (26 + 26 * running), 0, outwards * (12 + 2 * breath)};
    joints[FOREARM + side].angles.x = -16 - 10 * moving - 55 * running;
  }
}

void PoseSeated(const Animator&, float seconds, std::span<JointPose> joints) {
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

void ModelHips(MeshBuilder& part, const Outfit& outfit) {
  part.Paint(outfit.trousers).Ellipsoid({0, 0.03f, 0}, {0.195f, 0.14f, 0.145f});
}

void ModelTorso(MeshBuilder& part, const Outfit& outfit) {
  MeshBuilder bare;
  bare.Paint(outfit.top).At({}, {}, {1, 1, 0.76f}, [&] {
    bare.Lathe({{0, 0}, {0.205f, 0}, {0.215f, 0.06f}, {0.21f, 0.2f}, {0.22f, 0.35f}, {0.18f, 0.44f}, {0.07f, 0.49f}},
               14);
  });
  part.Append(bare);
  outfit.dressTorso(part, bare);
}

void ModelHead(MeshBuilder& part, const Outfit& outfit) {
  MeshBuilder bare;
  bare.Paint(outfit.skin).Ellipsoid(HEAD_CENTER, {0.255f, 0.245f, 0.24f}, 18);
  part.Append(bare).At(HEAD_CENTER, {}, [&] {
    part.Paint(outfit.skin).Cylinder({0, -0.3f, 0}, {0, -0.2f, 0}, 0.07f, 8);
    part.Mirrored([&] { part.Ellipsoid({0.25f, -0.03f, 0}, {0.035f, 0.055f, 0.04f}, 8); });
    part.Paint(outfit.skin * Color{0.98f, 0.9f, 0.87f})
        .Crease(80)
        .Ellipsoid({0, -0.04f, 0.235f}, {0.03f, 0.024f, 0.028f}, 8);
    AddFace(part.Crease(60), bare, outfit.brows);
    outfit.dressHead(part);
  });
}

void ModelArm(MeshBuilder& part, const Outfit& outfit) {
  part.Paint(outfit.sleeves).Capsule({0, -0.19f, 0}, {}, 0.072f);
}

void ModelForearm(MeshBuilder& part, const Outfit& outfit) {
  part.Paint(outfit.forearms).Capsule({0, -0.14f, 0}, {}, 0.06f);
  part.Paint(outfit.hands).Ellipsoid({0, -0.215f, 0}, {0.062f, 0.075f, 0.07f}, 10);
  part.Ellipsoid({0, -0.19f, 0.06f}, {0.028f, 0.04f, 0.03f}, 8);
}

void ModelThigh(MeshBuilder& part, const Outfit& outfit) {
  part.Paint(outfit.trousers).Capsule({0, -0.26f, 0}, {}, 0.095f);
}

void ModelShin(MeshBuilder& part, const Outfit& outfit) {
  part.Paint(outfit.shins).Capsule({0, -0.22f, 0}, {}, 0.08f);
  part.At({0, -0.37f, 0.045f}, {}, {1, 1, 1.6f}, [&] {
    part.Lathe({{0, 0}, {0.098f, 0}, {0.1f, 0.035f}, {0.09f, 0.085f}, {0.055f, 0.13f}, {0, 0.145f}}, 12,
               {IVORY, IVORY, outfit.shoes, outfit.shoes, outfit.shoes});
  });
}

}  // namespace

Animator& BuildFigure(GameObject& root, const std::string& name, const Outfit& outfit) {
  const auto addJoint = [&](GameObject& parent, const std::string& part, const char* side, Vec3 position,
                            void (*model)(MeshBuilder&, const Outfit&)) -> GameObject& {
    auto mesh = SharedMesh(name + "/" + part, [model, &outfit](MeshBuilder& builder) { model(builder, outfit); });
    return AddModelPart(parent, part + side, std::move(mesh), Finish::Matte, position).GetObject();
  };
  GameObject& hips = addJoint(root, "hips", "", {0, HIP_HEIGHT, 0}, ModelHips);
  GameObject& torso = addJoint(hips, "torso", "", {0, 0.04f, 0}, ModelTorso);
  addJoint(torso, "head", "", {0, 0.47f, 0}, ModelHead);
  for (auto [side, x] : {std::pair("_L", -1.0f), std::pair("_R", 1.0f)}) {
    GameObject& arm = addJoint(torso, "arm", side, {x * 0.235f, 0.37f, 0}, ModelArm);
    addJoint(arm, "forearm", side, {0, -0.21f, 0}, ModelForearm);
    GameObject& thigh = addJoint(hips, "thigh", side, {x * 0.1f, -0.01f, 0}, ModelThigh);
    addJoint(thigh, "shin", side, {0, -0.28f, 0}, ModelShin);
  }
  auto& animator = root.Add<Animator>();
  animator.SetController(SharedAsset<AnimatorController>("Animators/Figure", MakeController));
  animator.ApplyPose();
  return animator;
}

}  // namespace sky

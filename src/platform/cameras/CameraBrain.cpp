/*
 * `CameraBrain` picks the foremost virtual camera, lets it place itself, and writes a mix of its
 * view and the one shown before to the real camera. The last shot is kept between frames, and a
 * switch takes it as the start of the next blend. `StateDrivenCamera` has no link to the brain: it
 * only enables and disables cameras, which changes what the registry offers.
 */
#include "platform/cameras/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/App.h"
#include "platform/core/Registry.h"
#include "platform/render/Camera.h"

namespace sky {
namespace {

/// Beyond this many metres a blend would fly through the scenery faster than the eye can follow.
constexpr float LONGEST_BLEND = 120;

VirtualCamera* Foremost() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : Registry<VirtualCamera>::All()) {
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

float Widened(float fieldOfView, float narrowestAspect) {
  const Vec2 screen = App::Current().facts.screenSize;
  // Above 1 when the screen is narrower than `narrowestAspect`. With an aspect of 2 on a square
  // screen it is 2, and 90 degrees become 2 * atan(tan 45 * 2), about 127.
  const float factor = narrowestAspect * screen.y / screen.x;
  return factor > 1 ? 2 * glm::degrees(std::atan(std::tan(glm::radians(fieldOfView / 2)) * factor)) : fieldOfView;
}

}  // namespace

void CameraBrain::OnEnable() { App::Current().On(Phase::Cameras).Subscribe(this, &CameraBrain::Direct); }

void CameraBrain::OnDisable() { App::Current().On(Phase::Cameras).Unsubscribe(this); }

void CameraBrain::Direct() {
  VirtualCamera* next = Foremost();
  if (!next) return;
  if (live != next) {
    SwitchTo(*next);
  } else if (Time::Delta() > 0) {
    next->Aim(Time::Delta());
    // The floor keeps a blend time of 0 from dividing by zero.
    blendProgress = glm::min(blendProgress + Time::Delta() / glm::max(defaultBlend.seconds, 1e-3f), 1.0f);
  }

  const Pose goal = next->GetTransform().GetPose();
  const float t =
      defaultBlend.style == CameraBlend::Style::Linear ? blendProgress : glm::smoothstep(0.f, 1.f, blendProgress);
  // The offset fades out on top of the moving goal. At t = 0 it gives back the position shown
  // before the switch, so nothing jumps.
  shown.pose = {goal.position + blendFrom.pose.position * (1 - t),
                glm::slerp(blendFrom.pose.rotation, goal.rotation, t)};
  shown.fieldOfView = Lerp(blendFrom.fieldOfView, next->fieldOfView, t);
  hasShown = true;
  GetTransform().SetPose(shown.pose);
  Require<Camera>().fieldOfView = Widened(shown.fieldOfView, narrowestAspect);
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
  live = next;
  // Must come before the offset is measured, which needs the new camera in its final place.
  next.Aim(0);
  blendFrom = shown;
  blendFrom.pose.position -= next.GetTransform().Position();
  const bool isCut = !hasShown || defaultBlend.style == CameraBlend::Style::Cut ||
                     glm::length(blendFrom.pose.position) > LONGEST_BLEND;
  blendProgress = isCut ? 1 : 0;
  next.onWentLive.Raise();
}

void StateDrivenCamera::Awake() {
  animator->onStateChanged.Subscribe(this, &StateDrivenCamera::Select);
  Select(animator->CurrentState());
}

void StateDrivenCamera::Select(const std::string& state) {
  const auto chosen = std::ranges::find(instructions, state, &Instruction::state);
  if (chosen == instructions.end()) return;
  // Compares cameras, not states, so a camera listed for two states is not switched off by its
  // other entry.
  for (const Instruction& instruction : instructions)
    instruction.camera->SetEnabled(instruction.camera == chosen->camera);
}

}  // namespace sky

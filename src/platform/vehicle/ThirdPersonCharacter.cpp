/*
 * Moves a character by changing its body's velocity towards a wished one, and turns stick input
 * into that wish. The control writes the wish each frame and the physics step reads the latest.
 */
#include "platform/vehicle/ThirdPersonCharacter.h"

#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace sky {

void ThirdPersonCharacter::OnEnable() {
  body = Require<Rigidbody>();
  animator = Require<Animator>();
  body->SetKinematic(false);
  body->SetFreezeRotation(true);
  wish = {};
}

void ThirdPersonCharacter::OnDisable() {
  body->SetKinematic(true);
  animator->SetFloat("Forward", 0);
}

void ThirdPersonCharacter::FixedUpdate() {
  const Vec3 velocity = body->Velocity();
  const Vec3 level = ProjectOnPlane(velocity, UP);
  // Level only, so a fall keeps its speed. With the defaults and a step of 0.02 s, the speed
  // changes by at most 0.6 m/s, and a full run takes 10 steps.
  const Vec3 change = wish * runSpeed - level;
  const float step = glm::min(glm::length(change), acceleration * Time::Delta());
  if (step > 1e-3f) body->SetVelocity(velocity + Normalized(change) * step);
  animator->SetFloat("Forward", glm::length(level));
  if ((sinceFootstep += glm::length(level) * Time::Delta()) >= stride) {
    sinceFootstep = 0;
    onFootstep.Raise();
  }

  // With no wish there is no direction to turn to, so the character keeps its facing.
  if (wish == Vec3()) return;
  Transform& transform = GetTransform();
  transform.SetRotation(glm::slerp(transform.Rotation(), LookRotation(wish), SmoothingFactor(turnRate, Time::Delta())));
}

void ThirdPersonUserControl::Update() {
  const Camera* camera = Camera::Main();
  const Vec3 ahead = camera ? Normalized(ProjectOnPlane(camera->GetTransform().Forward(), UP)) : FORWARD;
  Require<ThirdPersonCharacter>().Move(ahead * stick->y + glm::cross(UP, ahead) * stick->x);
}

}  // namespace sky

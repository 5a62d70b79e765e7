/*
 * Steps a shared state machine on game time and poses the joints of one object from it. Each
 * update advances the state's clock and the fade, takes at most one transition, and then poses the
 * joints if graphics are on. The controller is only read; the parameters, clocks and joint
 * bindings belong to the animator.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/Graphics.h"

namespace sky {

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
  for (const Joint& joint : joints) {
    // Puts the old controller's joints back at rest, because the next binding reads its rest pose
    // from wherever the joints stand.
    if (joint.transform) joint.Place({});
  }
  joints.clear();
  poses.clear();
  state = nullptr;
  controller = std::move(value);
  if (controller && !controller->states.empty()) Play(controller->states.front().name);
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
  if (!controller) throw std::runtime_error(Describe() + " has no controller");
  const auto found = std::ranges::find(controller->states, stateName, &AnimatorState::name);
  if (found == controller->states.end()) {
    throw std::invalid_argument(Describe() + " has no state \"" + std::string(stateName) + "\"");
  }
  state = &*found;
  stateTime = 0;
  // Copies the last pose applied, blended or not, so a fade that is interrupted goes on from what
  // was shown. It is empty if nothing was posed yet, and then there is no fade.
  fadeFrom = poses;
  fadeSeconds = fadeLeft = seconds;
  onStateChanged.Raise(state->name);
}

const std::string& Animator::CurrentState() const {
  static const std::string NONE;
  return state ? state->name : NONE;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 0 : found->second;
}

void Animator::SetFloat(std::string_view name, float value) {
  const auto found = parameters.find(name);
  (found == parameters.end() ? parameters[std::string(name)] : found->second) = value;
}

void Animator::Update() {
  if (!state) return;
  stateTime += Time::Delta() * (state->speed ? state->speed(*this) : 1);
  fadeLeft = std::max(0.0f, fadeLeft - Time::Delta());
  // Comes before posing, so a state entered in this frame is also shown in it.
  TakeTransition();
  if (Graphics::IsOn()) ApplyPose();
}

void Animator::TakeTransition() {
  for (const AnimatorTransition& transition : controller->transitions) {
    // An empty `from` matches every state but the target itself, which keeps such a rule from
    // restarting its own state each frame.
    if (transition.from.empty() ? transition.to == state->name : transition.from != state->name) continue;
    if (transition.when && !transition.when(*this)) continue;
    if (!transition.trigger.empty()) {
      if (!GetBool(transition.trigger)) continue;
      // Reached only once the other conditions hold, so a trigger stays set until some transition
      // uses it.
      SetBool(transition.trigger, false);
    }
    return CrossFade(transition.to, transition.fadeSeconds);
  }
}

void Animator::BindJoints() {
  std::vector<Joint> found;
  for (const std::string& name : controller->joints) {
    const GameObject* joint = GetObject().FindDeep(name);
    if (!joint) throw std::runtime_error(Describe() + " has no joint \"" + name + "\"");
    Transform& transform = joint->GetTransform();
    found.push_back({&transform, {transform.LocalPosition(), transform.LocalRotation()}, transform.LocalScale()});
  }
  // Assigned only after every name was found; a missing joint throws and leaves none half bound.
  joints = std::move(found);
}

void Animator::ApplyPose() {
  if (!state || !state->pose) return;
  if (joints.empty()) BindJoints();
  poses.assign(joints.size(), {});
  state->pose(*this, stateTime, poses);
  // The old pose's share falls from 1 to 0: with a fade of 0.2 s and 0.1 s left it is 0.5. A fade
  // of 0 s never gets to smoothstep, which would divide by zero.
  const float oldShare = fadeLeft > 0 && !fadeFrom.empty() ? glm::smoothstep(0.0f, fadeSeconds, fadeLeft) : 0;
  for (size_t i = 0; i < joints.size(); ++i) {
    JointPose& pose = poses[i];
    if (oldShare > 0) {
      const JointPose& old = fadeFrom[i];
      pose = {Lerp(pose.angles, old.angles, oldShare), Lerp(pose.offset, old.offset, oldShare),
              Lerp(pose.scale, old.scale, oldShare)};
    }
    joints[i].Place(pose);
  }
}

void Animator::Joint::Place(const JointPose& pose) const {
  transform->SetLocalPosition(rest.position + pose.offset);
  transform->SetLocalRotation(rest.rotation * FromEuler(pose.angles));
  transform->SetLocalScale(restScale * pose.scale);
}

}  // namespace sky

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class Animator;

/// How far a joint is from where its model was built.
struct JointPose {
  Vec3 angles;
  Vec3 offset;
  float scale = 1;
};

struct AnimatorState {
  std::string name;
  /// Fills one pose for each joint of the controller. Empty for a state that only stands for a choice.
  std::function<void(const Animator& animator, float time, std::span<JointPose> joints)> pose;
  /// How fast the state's `time` runs; 1 when empty.
  std::function<float(const Animator& animator)> speed;
};

struct AnimatorTransition {
  std::string from;  ///< empty: any other state
  std::string to;
  /// It is taken when this holds, if given, and the trigger is set, if named. Taking it clears the trigger.
  std::function<bool(const Animator& animator)> when;
  std::string trigger;
  float fadeSeconds = 0.2f;
};

/// A state machine that many animators may share. It starts in its first state.
struct AnimatorController {
  std::string name;
  std::vector<std::string> joints;  ///< names of objects at any depth below the animator
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

/// Runs a controller on game time. Joints are posed only while something is drawn, so no rule may depend on them.
class Animator : public Component {
 public:
  /// Raised with the new state's name.
  Event<const std::string&> onStateChanged;

  const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }
  /// Starts the controller's first state. Parameters keep their values.
  void SetController(std::shared_ptr<const AnimatorController> value);

  /// Starts the state from its beginning, at once. Throws when the controller has no such state.
  void Play(std::string_view stateName) { CrossFade(stateName, 0); }
  void CrossFade(std::string_view stateName, float seconds);
  /// Empty without a controller.
  const std::string& CurrentState() const;
  float StateTime() const { return stateTime; }

  // A parameter that was never set reads as 0 or false.
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
  void SetTrigger(std::string_view name) { SetBool(name, true); }

  /// Moves the joints to the present pose, drawn or not.
  void ApplyPose();

 private:
  struct Joint {
    Ref<Transform> transform;
    Pose rest;
    Vec3 restScale;

    void Place(const JointPose& pose) const;
  };

  void Update() override;
  void TakeTransition();
  void BindJoints();

  std::shared_ptr<const AnimatorController> controller;
  const AnimatorState* state = nullptr;
  float stateTime = 0;
  float fadeSeconds = 0;
  float fadeLeft = 0;
  std::map<std::string, float, std::less<>> parameters;
  std::vector<Joint> joints;
  std::vector<JointPose> poses;
  std::vector<JointPose> fadeFrom;
};

}  // namespace sky

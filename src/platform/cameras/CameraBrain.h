#pragma once

#include <string>
#include <vector>

#include "platform/cameras/VirtualCamera.h"

namespace sky {

class Animator;

struct CameraBlend {
  enum class Style { Cut, EaseInOut, Linear };

  Style style = Style::EaseInOut;
  float seconds = 0.8f;
};

/// Gives the `Camera` on its object the view of the live virtual camera, and blends from one to the next.
class CameraBrain : public Component {
 public:
  CameraBlend defaultBlend;
  /// Width over height. A narrower screen shows as much from side to side as this one would, and so more above and
  /// below.
  float narrowestAspect = 0;

 private:
  struct Shot {
    Pose pose;
    float fieldOfView = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Direct();
  void SwitchTo(VirtualCamera& next);

  Ref<VirtualCamera> live;
  Shot shown;
  Shot blendFrom;  // relative to the live camera, so that a blend keeps up with a car at speed
  float blendProgress = 1;
  bool hasShown = false;
};

/// Enables the one camera that belongs to its animator's state. A state without a camera keeps the last one.
class StateDrivenCamera : public Component {
 public:
  struct Instruction {
    std::string state;
    Ref<VirtualCamera> camera;
  };

  Ref<Animator> animator;
  std::vector<Instruction> instructions;

 private:
  void Awake() override;
  void Select(const std::string& state);
};

}  // namespace sky

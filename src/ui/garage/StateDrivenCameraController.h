#pragma once

#include <string>

#include "platform/core/Component.h"

namespace sky {

class DefaultAnimationController;
class FreeLookCamera;

/// Switches the menu's camera between its views, whose names are in `Constant`. Each view's camera is on the child
/// of that name.
class StateDrivenCameraController : public Component {
 public:
  Ref<DefaultAnimationController> _animatorCamera;

  void ChangeState(const std::string& stateName);
  /// Empty until the first change.
  const std::string& GetCurrentState() const { return currentState; }
  /// Follows a finger's move, in pixels, when the view has a free-look camera.
  void Drag(Vec2 delta);

 private:
  FreeLookCamera* CurrentFreeLook() const;

  std::string currentState;
};

}  // namespace sky

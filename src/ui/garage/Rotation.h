#pragma once

#include <optional>

#include "platform/core/Component.h"

namespace sky {

/// A turntable. It idles slowly; a drag anywhere on the screen spins it through the dragged angle, and it then idles
/// on in that direction. Angles are in degrees.
class Rotation : public Component {
 public:
  Ref<Transform> Car;
  float speedRotation = 10;   ///< the idle spin, per second
  float scaleSpeedIdle = 10;  ///< how many times faster a drag spins it
  bool isDrag = false;        ///< holds it still
  float xSensitivity = 0.1f;  ///< per pixel
  float ySensitivity = 0.1f;

 private:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override { finger.reset(); }

  void FollowFirstFinger();
  void AddDragToTarget();
  void Turn(float degrees);

  std::optional<int> finger;
  Vec2 lastPos;
  Vec2 delta;
  int rotateDir = 1;
  float currentScaleSpeed = 1;
  float tempDelta = 0;       // the drag spin, per second
  float targetRotation = 0;  // dragged, and not yet spun off
};

}  // namespace sky

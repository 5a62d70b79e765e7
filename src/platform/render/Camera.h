#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/render/Texture.h"

namespace sky {

struct View;

/// Looks along its object's Z axis. Only the main camera is drawn to the screen.
class Camera : public Component {
 public:
  /// The enabled camera of the highest priority, and of those the one enabled last; or null.
  static Camera* Main();

  float fieldOfView = 60;  ///< degrees, from bottom to top
  float nearClip = 0.5f;   ///< keep it as large as the view allows: depth precision grows with it
  float farClip = 6000;
  uint32_t layerMask = ~0u;
  int priority = 0;
  float shadowDistance = 55;        ///< metres ahead that have shadows; less is sharper, 0 is none
  std::optional<Color> background;  ///< in place of the sky; `CLEAR` gives a cut-out from `Render`

  /// Screen pixels from the lower-left corner; z is the distance ahead, negative behind the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  /// What it sees now, without the widgets.
  Texture Render(Int2 size) const;
  /// Good until a renderer is next enabled or disabled.
  View GetView() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sky

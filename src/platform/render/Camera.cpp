/*
 * Keeps the enabled cameras in a registry, from which the main one is chosen, and turns a camera's
 * settings into a View for Graphics to draw, or a world point into screen pixels.
 */
#include "platform/render/Camera.h"

#include "platform/core/App.h"
#include "platform/core/Registry.h"
#include "platform/render/Graphics.h"
#include "platform/render/Occlusion.h"

namespace sky {

Camera* Camera::Main() {
  Camera* best = nullptr;
  for (Camera* camera : Registry<Camera>::All()) {
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec2 screen = App::Current().facts.screenSize;
  const Vec3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
  // On a screen 1080 pixels high, 60 degrees give 540 / tan(30°), about 935, so a point 10 m ahead
  // and 1 m to the right lands 93.5 pixels right of the middle.
  const float pixelsAtOneMetre = screen.y / 2 / std::tan(glm::radians(fieldOfView / 2));
  // At z = 0 the division is skipped and the screen's middle is returned.
  return {screen / 2.0f + Vec2(local) * (local.z == 0 ? 0 : pixelsAtOneMetre / local.z), local.z};
}

Texture Camera::Render(Int2 size) const { return Graphics::DrawPicture(size, GetView()); }

View Camera::GetView() const {
  return {.eye = GetTransform().GetPose(),
          .fieldOfView = fieldOfView,
          .nearClip = nearClip,
          .farClip = farClip,
          .layerMask = layerMask,
          .shadowDistance = shadowDistance,
          .background = background,
          .sky = Environment::CurrentSky(),
          .renderers = Registry<Renderer>::All(),
          .occluders = Registry<Occluder>::All()};
}

void Camera::OnEnable() { Registry<Camera>::Add(this); }

void Camera::OnDisable() { Registry<Camera>::Remove(this); }

}  // namespace sky

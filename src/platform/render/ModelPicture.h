#pragma once

#include <memory>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/render/Environment.h"
#include "platform/render/Texture.h"

namespace sky {

/// How a model is photographed. The camera finds its own distance.
struct ModelShot {
  Int2 size{384, 256};
  float yaw = 215;   ///< where the camera looks: at 180 it faces the model's front (+Z)
  float pitch = 14;  ///< positive looks down
  float fieldOfView = 24;
  float fill = 0.94f;      ///< how much of the picture the model spans; above 1 crops it
  Vec2 shift;              ///< moves the model in the picture, in halves of the picture's size
  std::optional<Sky> sky;  ///< the backdrop and the light; without one, a studio light and a clear backdrop
};

/// A picture of the meshes that `build` makes. Nothing is built until the picture is first drawn, and the
/// model's components never wake.
std::shared_ptr<Texture> ModelPicture(Builder build, const ModelShot& shot = {});

}  // namespace sky

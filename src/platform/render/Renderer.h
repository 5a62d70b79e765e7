#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace sky {

/// Something that cameras draw while it is enabled.
class Renderer : public Component {
 public:
  /// May be shared with other renderers. Nothing is drawn without one.
  std::shared_ptr<Material> material;
  bool castsShadow = true;
  /// Cast in place of the shape, in the same place, unless the eye is close: a few triangles for a part whose shadow
  /// shows no more than them. May be shared. Null is the shape itself.
  std::shared_ptr<const Mesh> shadowShape;
  /// Casts the shadow shape even while the eye is close: for a part that then shows only behind glass, where no fold
  /// of its own shadow would show either.
  bool castsShapeUpClose = false;
  float drawDistance = 0;  ///< metres from the camera beyond which it is left out; 0 is no limit

  /// The material, which is first copied if anything else holds it.
  Material& OwnMaterial();

  struct Shape {
    const Mesh* mesh = nullptr;  ///< null for nothing
    Mat4 toWorld;
  };
  /// What a camera at `eye` is to draw.
  virtual Shape ShapeFor(const Pose& eye) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sky

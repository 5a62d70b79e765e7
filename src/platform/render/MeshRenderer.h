#pragma once

#include <memory>

#include "platform/render/Renderer.h"

namespace sky {

/// Draws a mesh at its object: `object.Add<MeshRenderer>(mesh, material)`.
/// Each is culled as a whole and is one draw call, so merge static scenery into pieces of 100 to 200 m.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> sharedMesh, std::shared_ptr<Material> sharedMaterial);

  /// May be shared with other renderers.
  std::shared_ptr<Mesh> mesh;

  /// The mesh, which is first copied if anything else holds it. Call its `MarkChanged` after editing it.
  Mesh& OwnMesh();
  Bounds WorldBounds() const;

  Shape ShapeFor(const Pose& /*eye*/) override { return {mesh.get(), GetTransform().Matrix()}; }

 protected:
  void OnEnable() override;
};

}  // namespace sky

/*
 * Holds a mesh for drawing, prepares a static one when enabled, and gives its bounds in the world.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Graphics.h"

namespace sky {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> sharedMesh, std::shared_ptr<Material> sharedMaterial)
    : mesh(std::move(sharedMesh)) {
  material = std::move(sharedMaterial);
}

Mesh& MeshRenderer::OwnMesh() {
  // The count is 0 without a mesh, which gives a new empty one, and above 1 for a shared mesh.
  if (mesh.use_count() != 1) mesh = std::make_shared<Mesh>(mesh ? *mesh : Mesh{});
  return *mesh;
}

void MeshRenderer::OnEnable() {
  Renderer::OnEnable();
  if (mesh && mesh->isStatic) Graphics::Prepare(*mesh, material && material->blend == Blend::Opaque);
}

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->GetBounds().Transformed(GetTransform().Matrix()) : Bounds{};
}

}  // namespace sky

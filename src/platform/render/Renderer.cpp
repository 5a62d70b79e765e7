/*
 * Registers renderers while they are enabled, and gives one its own material on demand: copied if
 * shared, new if null.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Registry.h"

namespace sky {

Material& Renderer::OwnMaterial() {
  if (material.use_count() != 1) material = std::make_shared<Material>(material ? *material : Material{});
  return *material;
}

void Renderer::OnEnable() { Registry<Renderer>::Add(this); }

void Renderer::OnDisable() { Registry<Renderer>::Remove(this); }

}  // namespace sky

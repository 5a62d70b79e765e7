/*
 * Turns modelling functions into shared assets and hangs the results in the scene. A function runs
 * when its name is first loaded; later calls with that name get the same mesh and their own
 * function is ignored, so a name must identify everything that shapes the mesh.
 */
#include "content/models/ModelKit.h"

#include <fmt/format.h>

#include <stdexcept>

namespace sky {

std::shared_ptr<Material> FinishMaterial(Finish finish) {
  // Indexed by `Finish`, so the rows must keep its order. Being static, they outlive the factories
  // that refer to them.
  static const Material FINISHES[] = {
      {.name = "Matte", .gloss = 0.08f}, {.name = "Plastic", .gloss = 0.3f},
      {.name = "Paint", .gloss = 0.7f},  {.name = "Glass", .gloss = 1, .blend = Blend::Alpha},
      {.name = "Lamp", .isUnlit = true},
  };
  const Material& material = FINISHES[static_cast<int>(finish)];
  return SharedAsset<Material>("Finishes/" + material.name,
                               [&material] { return std::make_shared<Material>(material); });
}

std::shared_ptr<Mesh> SharedMesh(const std::string& name, std::function<void(MeshBuilder&)> model) {
  return SharedAsset<Mesh>("Models/" + name, [model = std::move(model)] {
    MeshBuilder builder;
    model(builder);
    return builder.Build();
  });
}

std::shared_ptr<const Mesh> ShadowShape(const std::string& name, std::function<void(MeshBuilder&)> model) {
  return SharedAsset<Mesh>("Shadows/" + name, [model = std::move(model)] {
    MeshBuilder builder;
    model(builder);
    std::shared_ptr<Mesh> shape = builder.Build();
    // Set before the shape is handed out, as callers get it as const.
    shape->isStatic = true;
    return shape;
  });
}

MeshRenderer& AddModelPart(GameObject& parent, std::string name, std::shared_ptr<Mesh> mesh, Finish finish,
                           Vec3 localPosition) {
  return parent.CreateChild(std::move(name), localPosition).Add<MeshRenderer>(std::move(mesh), FinishMaterial(finish));
}

void CheckModelId(const char* kind, int id, int count) {
  // The count itself is refused: with a count of 4, the ids are 0 to 3.
  if (id < 0 || id >= count) throw std::out_of_range(fmt::format("There is no {} model with the id {}", kind, id));
}

}  // namespace sky

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace sky {

/// The colours that the models have in common.
namespace Swatch {
inline constexpr Color INK = Color::Hex(0x15171D);
inline constexpr Color RUBBER = Color::Hex(0x25272E);
inline constexpr Color GRAPHITE = Color::Hex(0x3A3F4B);
inline constexpr Color STEEL = Color::Hex(0x8C95A6);
inline constexpr Color CHROME = Color::Hex(0xDDE3EC);
inline constexpr Color IVORY = Color::Hex(0xFAF8F2);
inline constexpr Color NAVY = Color::Hex(0x14213D);
inline constexpr Color TEAL = Color::Hex(0x1BEBCE);
inline constexpr Color AMBER = Color::Hex(0xFFB703);
inline constexpr Color RED = Color::Hex(0xF13838);
inline constexpr Color ORANGE = Color::Hex(0xFF7A1A);
inline constexpr Color BLUE = Color::Hex(0x1E78F0);
}  // namespace Swatch

enum class Finish { Matte, Plastic, Paint, Glass, Lamp };

/// White, and shared for the run.
std::shared_ptr<Material> FinishMaterial(Finish finish);

/// The asset of that name, which `make` makes the first time.
template <class T>
std::shared_ptr<T> SharedAsset(const std::string& name, typename Assets<T>::Factory make) {
  if (std::shared_ptr<T> known = Assets<T>::Load(name)) return known;
  Assets<T>::Register(name, std::move(make));
  return Assets<T>::Load(name);
}

/// `model` is kept for the run, so it must capture by value.
std::shared_ptr<Mesh> SharedMesh(const std::string& name, std::function<void(MeshBuilder&)> model);

/// A part's shadow shape: the few triangles of its bulk, which must lie within the part so that it does not shade
/// itself. Shared and static, like `SharedMesh`.
std::shared_ptr<const Mesh> ShadowShape(const std::string& name, std::function<void(MeshBuilder&)> model);

/// A new child that shows the mesh.
MeshRenderer& AddModelPart(GameObject& parent, std::string name, std::shared_ptr<Mesh> mesh, Finish finish,
                           Vec3 localPosition = {});

/// Throws unless 0 <= id < count.
void CheckModelId(const char* kind, int id, int count);

}  // namespace sky

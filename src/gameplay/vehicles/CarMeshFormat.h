#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Mesh.h"

namespace sky {

/// A dented part as it is saved: "Mesh", the counts, the vertices, tagged chunks and an end tag; all little-endian.
std::vector<uint8_t> WriteCarMesh(const Mesh& mesh);

/// Reads every chunk of the format, and keeps those that a `Mesh` has room for; sub-meshes are joined.
/// Throws for bytes that are not a whole and consistent mesh.
Mesh ReadCarMesh(std::span<const uint8_t> bytes);

}  // namespace sky

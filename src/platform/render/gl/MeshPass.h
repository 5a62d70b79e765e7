#pragma once

// Private to this folder.

#include <map>
#include <span>

#include "platform/render/DrawPlan.h"
#include "platform/render/gl/Resources.h"

namespace sky::gl {

/// Draws meshes into the shadow map and into the view. Both read the bound `FrameBlock`.
class MeshPass {
 public:
  MeshPass(Resources& deviceResources, const Quality& deviceQuality);

  /// Leaves the shadow map's framebuffer bound.
  void DrawShadows(const DrawPlan& plan);
  void Draw(std::span<const DrawItem> items);

 private:
  /// The surface shader with only the features that an item needs.
  struct Variant {
    explicit Variant(std::string_view defines);

    Program program;
    GLint toWorld, normalToWorld, tint, emissive, uvShiftLitAndGloss;
  };

  const Variant& VariantFor(const DrawItem& item);

  Resources& resources;
  Quality quality;
  std::map<unsigned, Variant> variants;
  Program caster;
  TextureName shadowMap;
  FramebufferName shadowFramebuffer;
};

}  // namespace sky::gl

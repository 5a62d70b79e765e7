#pragma once

// Private to this folder.

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/DrawPlan.h"
#include "platform/render/gl/Resources.h"

namespace sky::gl {

/// Draws meshes into the shadow map and into the view. Both read the bound `FrameBlock`.
class MeshPass {
 public:
  MeshPass(Resources& deviceResources, const Quality& deviceQuality);

  /// Leaves the shadow map's framebuffer bound.
  void DrawShadows(const DrawPlan& plan);
  /// Seen from `eye`.
  void Draw(std::span<const DrawItem> items, Vec3 eye);

 private:
  /// The surface shader with only the features that an item needs.
  struct Variant {
    explicit Variant(std::string_view defines);

    Program program;
    GLint toWorld, normalToWorld, tint, emissive, uvShiftLitAndGloss;
  };

  /// A caster as the shadow map sees it: which mesh, in what state, where and from which sides.
  struct Cast {
    std::weak_ptr<uint32_t> mesh;
    uint32_t revision;
    Mat4 toWorld;
    bool isTwoSided;

    bool operator==(const Cast& other) const;
  };

  /// The shadow map of what stays still, kept while the map and those casters stay as they were.
  struct StillLayer {
    explicit StillLayer(int size);

    TextureName depth;
    FramebufferName framebuffer;
    Mat4 worldToSunClip;
    std::vector<Cast> casts;  ///< what it holds
  };

  const Variant& VariantFor(const DrawItem& item);
  /// Leaves out what surely faces away from `viewer`, a point or with w = 0 a direction, unless both sides show.
  void DrawFacing(const DrawItem& item, Vec4 viewer);
  void DrawCasters(const DrawPlan& plan, std::span<const DrawItem* const> items);
  void LetLayerGoIfIdle();

  Resources& resources;
  Quality quality;
  std::map<unsigned, Variant> variants;
  Program caster;
  TextureName shadowMap;
  FramebufferName shadowFramebuffer;
  std::optional<StillLayer> stillLayer;
  int stillMisses = 0;  ///< shadow maps made without the layer since it last served
  Mat4 lastWorldToSunClip{0};
  // Of this shadow map and the last one, in the casters' order; kept to spare the frame new lists.
  std::vector<Cast> casts, lastCasts, stillCasts, lastStillCasts;
  std::vector<const DrawItem*> still, moving;
};

}  // namespace sky::gl

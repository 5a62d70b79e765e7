#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace sky {

class Texture;

enum class Blend {
  Opaque,
  Alpha,     ///< drawn after the opaque things, far to near; casts no shadow
  Additive,  ///< the same, but it only brightens, by its alpha: flames and glows
};

/// How a surface looks: `color` x vertex colour x texture, lit, plus `emissive`.
/// On a software rasteriser a texture costs the most: prefer vertex colours on large surfaces.
struct Material {
  std::string name;
  Color color = WHITE;
  std::shared_ptr<Texture> texture;
  float gloss = 0;         ///< sky reflection and sun highlight: about 0.3 plastic, 0.7 paint, 1 glass
  Color emissive = BLACK;  ///< added after lighting
  bool isUnlit = false;    ///< no sun and no shade, but still haze
  bool isTwoSided = false;
  Blend blend = Blend::Opaque;
  Vec2 uvScroll;  ///< per second of game time
  /// For paint on a surface, such as lane marks: it is drawn over a surface at the same depth.
  bool isDecal = false;
};

}  // namespace sky

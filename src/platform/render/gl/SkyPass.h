#pragma once

// Private to this folder.

#include <optional>

#include "platform/render/Environment.h"
#include "platform/render/gl/Resources.h"

namespace sky::gl {

/// Draws the floor, the sky, the sun and the clouds wherever nothing nearer has been drawn.
/// It reads the bound `FrameBlock`.
class SkyPass {
 public:
  explicit SkyPass(Resources& deviceResources);

  void Draw(const Sky& sky, Vec3 eye);

 private:
  void DrawFloor(const Sky& sky);
  void DrawClouds(const Sky& sky);

  Resources& resources;
  Program domeProgram, sunProgram, cloudProgram, seaProgram, cloudFloorProgram;
  Mesh dome, disc, square, cloudCards;
  float cloudCover = 0;  // what `cloudCards` was made for
  std::optional<Texture> cloudAtlas, cloudTops, waves;
};

}  // namespace sky::gl

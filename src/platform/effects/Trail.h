#pragma once

#include <deque>

#include "platform/render/Renderer.h"

namespace sky {

/// Flat strips laid on a surface, such as the marks of one tyre. They stay where they were laid, wherever
/// the object goes, and fade with age. In a run that draws nothing it keeps nothing.
class Trail : public Renderer {
 public:
  float width = 0.28f;
  float life = 12;  ///< seconds of game time

  /// Continues the strip to a point on the surface, or starts one. `opacity` is 0 to 1.
  void Extend(Vec3 point, Vec3 normal, float opacity);
  /// Ends the strip, if there is one.
  void Break();

  Shape ShapeFor(const Pose& eye) override;

 private:
  struct Section {
    Vec3 center;
    Vec3 side;  ///< from the centre to the right edge
    float opacity;
    double time;
    bool isJoined;  ///< to the one before
  };

  std::deque<Section> sections;
  Mesh mesh;
  bool isOpen = false;
};

}  // namespace sky

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Revision.h"

namespace sky {

/// An RGBA picture with straight alpha. Row 0 is the bottom one, and uv (0, 0) is the lower-left corner.
/// Give clear pixels the colour of their solid neighbours, or filtering draws a fringe.
class Texture {
 public:
  /// Gets the picture at its full size, clear white, and fills it in.
  using Painter = std::function<void(Texture&)>;

  explicit Texture(Int2 pixelSize, Color32 fill = {255, 255, 255, 0});
  /// Costs nothing until its pixels are first needed, which in a run that draws nothing is never.
  Texture(Int2 pixelSize, Painter paintLater);
  /// Starts as `lower`, which must be no larger, in its lower rows and clear white above. Once `lower` is held by the
  /// graphics device alone, so is this, and the device makes the copy.
  Texture(Int2 pixelSize, std::shared_ptr<const Texture> lower);

  std::string name;  ///< for the log; most have none

  // Set these before it is first drawn.
  bool repeats = false;     ///< beyond uv 0 to 1; otherwise the edge is stretched
  bool hasMipmaps = false;  ///< for whatever is drawn much smaller than it is: everything in the 3D world
  /// For a picture that nothing reads or changes once it has been drawn: the graphics device then frees the pixels as
  /// soon as it holds its own copy. Reading or changing them after that throws.
  bool isStatic = false;
  /// For a picture that nothing reads once it has been drawn, and that then changes only by `SetRegion`: the graphics
  /// device frees the pixels as soon as it holds its own copy, and afterwards takes each region as it is set.
  bool isHeldByDevice = false;

  Int2 Size() const { return size; }
  std::span<const Color32> Pixels() const;
  Color32 At(int x, int y) const { return Pixels()[y * size.x + x]; }

  /// Ignores a pixel outside the picture.
  void Set(int x, int y, Color32 color);
  /// Replaces a rectangle, which must lie inside the picture, by `source`: rows from the bottom up.
  void SetRegion(Int2 corner, Int2 regionSize, std::span<const Color32> source);
  /// Sets every pixel to the colour that `shade` gives for the uv of its centre.
  void Fill(const std::function<Color(Vec2 uv)>& shade);

  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  // For the graphics device.
  /// Paints it now if it is still to be painted, so that painting, which may draw, happens between passes.
  void Paint() const { PaintIfDue(); }
  void FreePixels() const;
  const Revision& GetRevision() const { return revision; }
  /// The rows [first, end) that have changed since the last call.
  std::pair<int, int> TakeChangedRows() const { return std::exchange(changedRows, {size.y, 0}); }
  /// Whether the pixels are gone, and only the device's copy shows the picture.
  bool IsFreed() const { return isFreed; }
  /// Once the pixels are freed: the picture to copy into the lower rows first, if any.
  const std::shared_ptr<const Texture>& Lower() const { return lower; }
  void DropLower() const { lower.reset(); }
  struct Region {
    Int2 corner, size;
    std::vector<Color32> pixels;
  };
  /// Once the pixels are freed: the regions set since the last call, oldest first.
  std::vector<Region> TakeNewRegions() const { return std::exchange(newRegions, {}); }

 private:
  void PaintIfDue() const;
  /// Paints it if need be, and throws once its pixels have been freed.
  Color32* WritablePixels();
  void MarkChanged(int firstRow, int endRow);

  Int2 size;
  mutable std::vector<Color32> pixels;
  mutable Painter painter;
  mutable bool isFreed = false;
  mutable std::shared_ptr<const Texture> lower;
  mutable std::vector<Region> newRegions;
  mutable std::pair<int, int> changedRows{0, size.y};
  Revision revision;
};

}  // namespace sky

/*
 * Keeps a picture's pixels through three states: still to be painted, in memory, and freed. Reads
 * and writes first go through `PaintIfDue`, and changes in memory end in `MarkChanged`, which
 * widens the range of changed rows and advances the revision. Once the pixels are freed, only
 * `SetRegion` can still change the picture, and only with `isHeldByDevice`, by queueing regions.
 */
#include "platform/render/Texture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace sky {

Texture::Texture(Int2 pixelSize, Color32 fill) : size(pixelSize), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

Texture::Texture(Int2 pixelSize, Painter paintLater) : size(pixelSize), painter(std::move(paintLater)) {}

Texture::Texture(Int2 pixelSize, std::shared_ptr<const Texture> below) : size(pixelSize) {
  const Int2 lowerSize = below->Size();
  if (lowerSize.x > size.x || lowerSize.y > size.y) throw std::out_of_range("The lower picture does not fit");
  isHeldByDevice = below->isHeldByDevice;
  if (below->IsFreed()) {
    isFreed = true;
    // Keeps the lower picture alive until `DropLower`, since there are no pixels here to copy.
    lower = std::move(below);
    return;
  }
  pixels.assign(static_cast<size_t>(size.x) * size.y, {255, 255, 255, 0});
  SetRegion({0, 0}, lowerSize, below->Pixels());
}

std::span<const Color32> Texture::Pixels() const {
  PaintIfDue();
  if (isFreed) throw std::logic_error("The pixels of a static picture are gone once it has been drawn");
  return pixels;
}

void Texture::Set(int x, int y, Color32 color) {
  // Comes before `WritablePixels`, so a pixel outside neither triggers painting nor throws on a
  // freed picture.
  if (x < 0 || y < 0 || x >= size.x || y >= size.y) return;
  WritablePixels()[y * size.x + x] = color;
  MarkChanged(y, y + 1);
}

void Texture::SetRegion(Int2 corner, Int2 regionSize, std::span<const Color32> source) {
  const Int2 end = corner + regionSize;
  if (std::min({corner.x, corner.y, regionSize.x, regionSize.y}) < 0 || end.x > size.x || end.y > size.y ||
      std::ssize(source) < regionSize.x * regionSize.y) {
    throw std::out_of_range("The region does not fit the picture");
  }
  if (isFreed && isHeldByDevice) {
    Region& region = newRegions.emplace_back(corner, regionSize);
    // Copies the pixels, because the caller's span need not outlive this call.
    region.pixels.assign(source.begin(), source.begin() + regionSize.x * regionSize.y);
    revision.Advance();
    return;
  }
  Color32* target = WritablePixels();
  for (int row = 0; row < regionSize.y; ++row) {
    std::copy_n(source.data() + row * regionSize.x, regionSize.x, target + (corner.y + row) * size.x + corner.x);
  }
  MarkChanged(corner.y, end.y);
}

void Texture::Fill(const std::function<Color(Vec2)>& shade) {
  Color32* target = WritablePixels();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) target[y * size.x + x] = shade((Vec2(x, y) + 0.5f) / Vec2(size));
  }
  MarkChanged(0, size.y);
}

void Texture::SavePng(const std::filesystem::path& file) const {
  std::ofstream stream(file, std::ios::binary);
  const auto append = [](void* target, void* bytes, int count) {
    static_cast<std::ofstream*>(target)->write(static_cast<const char*>(bytes), count);
  };
  // Row 0 is the bottom one, while a PNG starts at the top. The setting is global to the library.
  stbi_flip_vertically_on_write(1);
  const bool isEncoded = stbi_write_png_to_func(append, &stream, size.x, size.y, 4, Pixels().data(), 0);
  if (!isEncoded || !stream.flush()) throw std::runtime_error("Cannot write " + file.string());
}

void Texture::FreePixels() const {
  PaintIfDue();
  // The swap gives the memory back; `clear` would keep the capacity.
  std::vector<Color32>().swap(pixels);
  isFreed = true;
}

void Texture::PaintIfDue() const {
  if (!pixels.empty() || isFreed) return;
  pixels.assign(static_cast<size_t>(size.x) * size.y, {255, 255, 255, 0});
  // The pixels exist and the painter is taken out before it runs, so its own calls to `Set` or
  // `Fill` pass through here without painting again.
  if (const Painter paint = std::exchange(painter, {})) paint(const_cast<Texture&>(*this));
}

Color32* Texture::WritablePixels() {
  PaintIfDue();
  if (isFreed) throw std::logic_error("A static picture cannot change once it has been drawn");
  return pixels.data();
}

void Texture::MarkChanged(int firstRow, int endRow) {
  // After `TakeChangedRows` the range is empty: at height 64 it is {64, 0}. Changing row 5 makes
  // it {5, 6}, and then row 9 makes it {5, 10}.
  changedRows = {std::min(changedRows.first, firstRow), std::max(changedRows.second, endRow)};
  revision.Advance();
}

}  // namespace sky

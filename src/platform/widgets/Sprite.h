#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/widgets/RectTransform.h"

namespace sky {

class Sprite;
class Texture;

using SpritePtr = std::shared_ptr<Sprite>;

/// Pixels with straight alpha, the bottom row first.
struct Bitmap {
  Int2 size;
  std::vector<Color32> pixels;
};

/// A picture for an `Image`: a whole texture, or a drawing that is painted at the size it is shown.
class Sprite {
 public:
  using Paint = std::function<Bitmap(Int2 pixelSize)>;

  static SpritePtr FromTexture(std::shared_ptr<Texture> texture);
  /// `make` runs when the sprite is first drawn, so never in a run that draws nothing. Its picture is then static:
  /// nothing may change it.
  static SpritePtr Lazy(Vec2 size, std::function<std::shared_ptr<Texture>()> make);
  /// `paint` runs when the sprite is first drawn at a size, which keeps it crisp in any window.
  static SpritePtr Painted(Vec2 size, Paint paint, Insets border = {});

  /// In units; a texture's pixel is one.
  Vec2 size;
  /// The rim that a sliced image does not stretch.
  Insets border;
  /// How far a sliced image reaches beyond its rectangle: room for a shadow. Part of the size and the border.
  Insets overhang;

  float AspectRatio() const { return size.x / size.y; }
  /// Null for a painted sprite.
  const std::shared_ptr<Texture>& GetTexture();
  /// For a lazy sprite: lets its picture go, here and on the graphics device, until it is drawn again.
  void Unload();

 private:
  friend class Atlas;

  std::shared_ptr<Texture> texture;
  std::function<std::shared_ptr<Texture>()> makeTexture;
  Paint paint;
  uint32_t paintId = 0;
};

}  // namespace sky

#pragma once

#include "platform/widgets/Graphic.h"
#include "platform/widgets/Sprite.h"

namespace sky {

enum class ImageType {
  Simple,            ///< sliced all the same when the sprite has a border
  Sliced,            ///< the sprite's border keeps its size, and shrinks only where there is no room for it
  FilledHorizontal,  ///< from the left
  FilledVertical,    ///< from the bottom
  FilledRadial,      ///< clockwise from the top
};

/// A sprite times a colour, or with no sprite a plain rectangle.
class Image final : public Graphic {
 public:
  ImageType type = ImageType::Simple;
  /// Fits the sprite inside the rectangle in place of stretching it.
  bool preserveAspect = false;
  /// Where a radial fill starts, in degrees clockwise from the top, and how far it goes when full.
  float fillStart = 0, fillSweep = 360;

  const SpritePtr& GetSprite() const { return sprite; }
  void SetSprite(SpritePtr value) { sprite = std::move(value); }

  /// 0 to 1; shown by the filled types.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

  void Draw(QuadWriter& out) override;

 private:
  SpritePtr sprite;
  float fillAmount = 1;
};

}  // namespace sky

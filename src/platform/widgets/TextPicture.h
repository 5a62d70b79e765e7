#pragma once

#include <string_view>

#include "platform/widgets/Sprite.h"
#include "platform/widgets/Text.h"

namespace sky {

/// Paints text into a bitmap, as a `Text` of that size would show it. The style's lengths are pixels.
Bitmap PaintText(std::string_view text, Int2 size, const TextStyle& style, Color color = WHITE,
                 Color background = CLEAR);

/// The same as a texture, for signs and labels in the 3D world. It is painted when first drawn, and is static.
std::shared_ptr<Texture> TextTexture(std::string text, Int2 size, const TextStyle& style, Color color = WHITE,
                                     Color background = CLEAR);

}  // namespace sky

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Color.h"

namespace sky {

class Graphic;
class Renderer;
struct Material;

/// One way to the colour of whatever has one. A renderer's is that of its shared material.
/// Every set answers the colour that it set.
namespace ColorExtend {

using Gradient = std::function<Color(float)>;

Color GetColor(const Graphic& graphic);
Color GetColor(const Material& material);
Color GetColor(const Renderer& renderer);

Color SetColor(Graphic& graphic, Color color);
Color SetColor(Material& material, Color color);
Color SetColor(Renderer& renderer, Color color);

template <class Colored>
requires requires(Colored& colored) { GetColor(colored); }
Color SetAlpha(Colored& colored, float alpha) { return SetColor(colored, GetColor(colored).WithAlpha(alpha)); }

/// A negative alpha means opaque.
inline Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha < 0 ? 1 : alpha); }
/// Out of 255.
inline Color SetAlpha(Color color, int alpha) { return SetAlpha(color, static_cast<float>(alpha) / 255); }

/// Runs the colour along the gradient, and answers the first one.
Color DOColor(Renderer& meshRenderer, Gradient gradient, float duration, float from = 0, float to = 1);

/// "RRGGBBAA", with `alpha` out of 255.
std::string ConverterColor(Color color, int alpha = 255);
/// The text in a colour tag.
std::string ConvertStringColor(std::string_view str, Color color);

}  // namespace ColorExtend
}  // namespace sky

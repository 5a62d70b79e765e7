/*
 * Gives widgets, materials and renderers one set of colour calls, and turns colours into hex text
 * for tags. Calls on a renderer work on the material it points to, so other users of that material
 * change too. A renderer without one throws.
 */
#include "framework/ColorExtend.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Graphic.h"

namespace sky::ColorExtend {
namespace {

Material& SharedMaterial(const Renderer& renderer) {
  if (!renderer.material) throw std::logic_error(renderer.Describe() + " has no material");
  return *renderer.material;
}

}  // namespace

Color GetColor(const Graphic& graphic) { return graphic.GetColor(); }
Color GetColor(const Material& material) { return material.color; }
Color GetColor(const Renderer& renderer) { return SharedMaterial(renderer).color; }

Color SetColor(Graphic& graphic, Color color) {
  graphic.SetColor(color);
  return color;
}

Color SetColor(Material& material, Color color) { return material.color = color; }
Color SetColor(Renderer& renderer, Color color) { return SetColor(SharedMaterial(renderer), color); }

// The callback copies the gradient but refers to the renderer, which must outlive the tween. The
// start colour is set here at once.
Color DOColor(Renderer& meshRenderer, Gradient gradient, float duration, float from, float to) {
  Tweens::Value(meshRenderer, from, to, duration,
                [&meshRenderer, gradient](float at) { SetColor(meshRenderer, gradient(at)); });
  return SetColor(meshRenderer, gradient(from));
}

std::string ConverterColor(Color color, int alpha) {
  // NaN carries through a sum, so one test covers all three channels.
  if (std::isnan(color.r + color.g + color.b)) {
    Log::Error("RGBConverter: A channel is not a number\nColorExtend::ConverterColor");
    return "#BE0A00";
  }
  // The parameter replaces the colour's own alpha: 51 gives 0.2.
  return color.WithAlpha(static_cast<float>(alpha) / 255).ToHexRgba();
}

std::string ConvertStringColor(std::string_view str, Color color) {
  return fmt::format("<color=#{}>{}</color>", ConverterColor(color), str);
}

}  // namespace sky::ColorExtend

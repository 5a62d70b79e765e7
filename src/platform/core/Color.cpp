/*
 * Converts colours to and from hexadecimal text, going through `Color32` on the way out so that
 * channels are clamped and rounded.
 */
#include "platform/core/Color.h"

#include <fmt/format.h>

#include <charconv>

namespace sky {

std::optional<Color> Color::Parse(std::string_view html) {
  if (!html.starts_with('#')) return std::nullopt;
  html.remove_prefix(1);
  if (html.size() != 3 && html.size() != 4 && html.size() != 6 && html.size() != 8) return std::nullopt;

  const size_t width = html.size() > 4 ? 2 : 1;
  // Alpha stays 1 when the text has only three channels.
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i * width < html.size(); ++i) {
    const char* digits = html.data() + i * width;
    unsigned value = 0;
    // Stopping early means a bad digit: "4G" ends after one character and is refused.
    if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) return std::nullopt;
    // One digit spans 0 to 15, so "#F80" gives 1, 0.533 and 0.
    channels[i] = value / (width == 2 ? 255.0f : 15.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHexRgb() const { return ToHexRgba().substr(0, 6); }

std::string Color::ToHexRgba() const {
  const Color32 bytes = *this;
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace sky

/*
 * Converts numbers, times and UTF-8 text with fmt, std::from_chars and utf8proc, and keeps no
 * state. Parsing trims first and accepts a text only if all of it is used up. The clock texts
 * round to whole milliseconds before they split the time, so their parts agree. Case mapping and
 * shortening decode to code points, work on those and encode again. Trim returns a view into its
 * argument, which has to outlive the result.
 */
#include "platform/core/Format.h"

#include <fmt/chrono.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sky {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and is
  // refused; without the check it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Rounding before the split lets a carry reach the minutes: 59.9996 becomes 60000 and shows as
// "01:00:000". Negative times count as zero.
int64_t Milliseconds(double seconds) { return std::llround(std::max(seconds, 0.0) * 1000); }

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::u32string characters = DecodeUtf8(text);
  for (char32_t& character : characters) character = map(static_cast<utf8proc_int32_t>(character));
  return EncodeUtf8(characters);
}

}  // namespace

std::string BoolText(bool value) { return value ? "True" : "False"; }

std::string NumberText(float value) { return fmt::format("{}", value); }

std::string NumberText(double value) { return fmt::format("{}", value); }

std::string FixedText(double value, int decimals) {
  // Rounded here because formatting alone takes an exact half to the even digit: 2.5 would give
  // "2".
  const double scale = std::pow(10.0, decimals);
  // Adding zero turns a negative zero into a plain one.
  return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string MinutesSecondsText(double seconds) {
  const int64_t whole = Milliseconds(seconds) / 1000;
  return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

std::string StopwatchText(double seconds) {
  return fmt::format("{}:{:03}", MinutesSecondsText(seconds), Milliseconds(seconds) % 1000);
}

std::string DateTimeText(std::chrono::system_clock::time_point time) {
  return fmt::format("{:%F %T}", fmt::localtime(std::chrono::system_clock::to_time_t(time)));
}

std::optional<int64_t> ParseInteger(std::string_view text) { return Parse<int64_t>(text); }

std::optional<double> ParseNumber(std::string_view text) {
  const std::optional<double> value = Parse<double>(text);
  // from_chars also reads "inf" and "nan", so they are sifted out here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n\v\f";
  // For blanks alone the search gives npos, which is capped to the size; in the next line npos + 1
  // wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
  return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string ToLower(std::string_view text) { return MapCharacters(text, utf8proc_tolower); }

std::string ToUpper(std::string_view text) { return MapCharacters(text, utf8proc_toupper); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever. Inserted text is not searched again: "aaa" with
  // "aa" to "b" gives "ba".
  for (size_t found; !from.empty() && (found = text.find(from)) != text.npos; text.remove_prefix(found + from.size())) {
    result.append(text.substr(0, found)).append(to);
  }
  return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), std::ssize(text), &character);
    characters.push_back(length > 0 ? character : U'\uFFFD');
    // After an error one byte is skipped, so a cut-off sequence E2 82 gives two replacement
    // characters.
    text.remove_prefix(length > 0 ? length : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    uint8_t bytes[4];
    // A value beyond U+10FFFF encodes to length 0 and adds nothing.
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
  }
  return text;
}

std::string FirstCharacters(std::string_view text, size_t count) {
  return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

}  // namespace sky

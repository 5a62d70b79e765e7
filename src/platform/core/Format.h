#pragma once

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EnumName.h"

// Numbers to text and back, and work on UTF-8 text. All of it is the same in every locale.
namespace sky {

/// "True" or "False".
std::string BoolText(bool value);
/// The fewest digits that read back as the same number: "8.6", "15".
std::string NumberText(float value);
std::string NumberText(double value);
/// Exactly `decimals` digits after the point, with halves rounded away from zero: (2.5, 0) gives "3".
std::string FixedText(double value, int decimals);
/// "01:05". Hours are dropped.
std::string MinutesSecondsText(double seconds);
/// "01:05:250". Hours are dropped.
std::string StopwatchText(double seconds);
/// "2025-03-09 17:05:30", in the device's time zone.
std::string DateTimeText(std::chrono::system_clock::time_point time);

// Blanks around the number and a sign are allowed; anything else gives nothing.
std::optional<int64_t> ParseInteger(std::string_view text);
/// Also gives nothing for infinity and "nan".
std::optional<double> ParseNumber(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A byte that is not valid UTF-8 reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// At most the first `count` characters; never splits one.
std::string FirstCharacters(std::string_view text, size_t count);

}  // namespace sky

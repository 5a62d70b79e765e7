/*
 * Reads a remote value's text as a whole number, a number or a flag, and throws
 * std::invalid_argument with the start of the text when it does not fit.
 */
#include "platform/services/RemoteConfig.h"

#include <cmath>

#include "platform/core/Format.h"

namespace sky {
namespace {

[[noreturn]] void ThrowNotA(const char* type, const std::string& text) {
  throw std::invalid_argument("\"" + FirstCharacters(text, 40) + "\" is not a " + type);
}

}  // namespace

int64_t RemoteValue::LongValue() const {
  if (const auto integer = ParseInteger(text)) return *integer;
  constexpr double LARGEST_EXACT = 1LL << 53;
  const double number = DoubleValue();
  // Text such as "1e3" gives 1000, while "2.5" fails the first test. Beyond 2^53 a double no
  // longer holds every whole number.
  if (number != std::trunc(number) || std::abs(number) > LARGEST_EXACT) ThrowNotA("whole number", text);
  return static_cast<int64_t>(number);
}

double RemoteValue::DoubleValue() const {
  const auto number = ParseNumber(text);
  if (!number) ThrowNotA("number", text);
  return *number;
}

bool RemoteValue::BooleanValue() const {
  const std::string word = ToLower(Trim(text));
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  ThrowNotA("flag", text);
}

}  // namespace sky

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace sky {

/// Names are found for the values 0 to 31. An enumeration with one value beyond those specialises this.
template <class Enum>
inline constexpr int FAR_ENUM_VALUE = 32;

namespace detail {

/// Reads the name out of the compiler's signature, which shows a value that has none as "(Enum)7".
template <auto VALUE>
constexpr std::string_view NameOf() {
  std::string_view text = __PRETTY_FUNCTION__;
  text = text.substr(text.find("VALUE = "));
  text = text.substr(0, text.find_first_of(";]"));
  text = text.substr(text.find_last_of(":) ") + 1);
  return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class Enum, int... VALUES>
constexpr auto ListNames(std::integer_sequence<int, VALUES...>) {
  constexpr Enum FAR = static_cast<Enum>(FAR_ENUM_VALUE<Enum>);
  return std::array{std::pair{static_cast<Enum>(VALUES), NameOf<static_cast<Enum>(VALUES)>()}...,
                    std::pair{FAR, NameOf<FAR>()}};
}

template <class Enum>
inline constexpr auto ENUM_NAMES = ListNames<Enum>(std::make_integer_sequence<int, 32>());

}  // namespace detail

/// The name of a member of an `enum class`, or its number when it has none.
template <class Enum>
requires std::is_enum_v<Enum> std::string EnumName(Enum value) {
  for (const auto& [member, name] : detail::ENUM_NAMES<Enum>) {
    if (member == value && !name.empty()) return std::string(name);
  }
  return std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
  for (const auto& [member, name] : detail::ENUM_NAMES<Enum>) {
    if (name == text && !name.empty()) return member;
  }
  return std::nullopt;
}

}  // namespace sky

#pragma once

#include <concepts>
#include <limits>

// Arithmetic on saved numbers, which may hold anything: it stops at the type's limits.
namespace sky {

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Drops the fraction. What is not a number gives 0.
constexpr int SaturateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (value >= Limits::max()) return Limits::max();
  if (value <= Limits::min()) return Limits::min();
  return value == value ? static_cast<int>(value) : 0;
}

}  // namespace sky

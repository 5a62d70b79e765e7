#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace sky {

/// A seeded generator that gives the same numbers with every compiler and library.
/// Scenery and effects use one of their own, so that they never disturb the game's.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state(seed) {}

  /// The game's generator, seeded by the `App`.
  static Random& Game();

  /// SplitMix64.
  uint64_t Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  /// In [0, 1).
  float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// In [0, count); 0 when `count` is 0.
  int Index(size_t count) { return count ? static_cast<int>(Next() % count) : 0; }
  bool Chance(float probability) { return Value() < probability; }

  /// `items` must not be empty.
  template <class Items>
  const auto& Pick(const Items& items) {
    return items[Index(std::size(items))];
  }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Index(left)]);
  }

 private:
  uint64_t state;
};

}  // namespace sky

#pragma once

#include <vector>

#include "platform/core/RunLocal.h"

namespace sky {

/// The enabled components of one kind, oldest first, for the system that serves them each frame.
/// A component adds itself in `OnEnable` and removes itself in `OnDisable`.
template <class T>
class Registry {
 public:
  static void Add(T* component) { members->push_back(component); }
  static void Remove(T* component) { std::erase(*members, component); }
  /// Copy the list before calling anything that may enable or disable a member.
  static const std::vector<T*>& All() { return *members; }

 private:
  static inline RunLocal<std::vector<T*>> members;
};

}  // namespace sky

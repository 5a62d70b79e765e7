#pragma once

#include "platform/core/Component.h"

namespace sky {

/// Keeps objects that are done with, inactive and across scene loads, and hands them out again by name.
class ObjectPool {
 public:
  /// A kept object of the template's name, as it was left, or else a new one.
  static GameObject& Spawn(const Template& source, GameObject& parent);
  /// Destroys the object when the pool is full.
  static void Recycle(GameObject& object);

 private:
  static constexpr size_t CAPACITY = 256;

  static GameObject& Shelf();

  static inline RunRef<GameObject> shelf;
};

namespace ObjectPoolExtensions {

inline void Recycle(GameObject& obj) { ObjectPool::Recycle(obj); }
inline void Recycle(Component& obj) { ObjectPool::Recycle(obj.GetObject()); }

}  // namespace ObjectPoolExtensions
}  // namespace sky

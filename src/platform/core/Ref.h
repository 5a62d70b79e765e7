#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace sky {

/// Anything that a `Ref` can point at and that can own subscriptions.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

 protected:
  /// Empties every `Ref` to this object, so that none is followed while destructors run.
  void Expire() { *alive = false; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const char* signature, bool wasSet);

/// A handle that reads as empty once its target is gone, and throws if it is followed then.
/// `T` may be incomplete where the handle is only declared, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : target(object), alive(object ? static_cast<const Object*>(object)->alive : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null.
  T* Get() const { return alive && *alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) ThrowEmptyRef(__PRETTY_FUNCTION__, target != nullptr);
    return target;
  }

  /// The target if it is a `U`, or null.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace sky

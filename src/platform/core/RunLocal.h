#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace sky {

/// The values of every `RunLocal` for one run. The `App` owns it.
class RunStore {
 public:
  RunStore();
  RunStore(const RunStore&) = delete;
  RunStore& operator=(const RunStore&) = delete;
  /// Destroys the values, newest first.
  ~RunStore();

  static size_t NewSlot();
  static void* Find(size_t slot) {
    return current && slot < current->values.size() ? current->values[slot].get() : nullptr;
  }
  /// Throws when no app is running.
  static void* Put(size_t slot, std::shared_ptr<void> value);

 private:
  static inline RunStore* current = nullptr;

  std::vector<std::shared_ptr<void>> values;
  std::vector<size_t> creationOrder;
};

/// A static whose value belongs to the running `App`: made on first use and gone when the run ends.
///
///     static inline RunLocal<float> volume{0.75f};   // volume = 1; Use(*volume);
///     static inline RunLocal<Event<int>> OnChanged;  // OnChanged->Subscribe(this, ...);
template <class T>
class RunLocal {
 public:
  RunLocal() : make([] { return std::make_shared<T>(); }) {}
  template <class Initial>
  explicit RunLocal(Initial initial) : make([initial] { return std::make_shared<T>(initial); }) {}
  RunLocal(const RunLocal&) = delete;
  RunLocal& operator=(const RunLocal&) = delete;

  T& operator*() const {
    void* value = RunStore::Find(slot);
    return *static_cast<T*>(value ? value : RunStore::Put(slot, make()));
  }
  T* operator->() const { return &**this; }
  /// The value if it has been made in the running app; null otherwise, or when no app is running.
  T* IfMade() const { return static_cast<T*>(RunStore::Find(slot)); }

  template <class Value>
  RunLocal& operator=(Value&& value) {
    **this = std::forward<Value>(value);
    return *this;
  }

 private:
  size_t slot = RunStore::NewSlot();
  std::function<std::shared_ptr<void>()> make;
};

/// A static `instance`: a run-local `Ref` that is used like the `Ref` itself.
template <class T>
class RunRef {
 public:
  RunRef& operator=(Ref<T> target) {
    ref = std::move(target);
    return *this;
  }

  T* Get() const { return ref->Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return **ref; }
  T* operator->() const { return &**ref; }
  bool operator==(const T* other) const { return Get() == other; }

  template <class U>
  U* As() const {
    return ref->template As<U>();
  }

 private:
  RunLocal<Ref<T>> ref;
};

}  // namespace sky

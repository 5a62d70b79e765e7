#pragma once

#include "platform/core/Component.h"
#include "platform/core/Scenes.h"

namespace sky {

/// For the `Awake` of a service of which the first copy wins: the first becomes `instance` and outlives
/// scene loads, and a later one destroys its own object. Answers whether `component` is the one that stays.
template <class T>
bool BecomeLastingInstance(RunRef<T>& instance, T& component) {
  if (instance && instance != &component) {
    Destroy(component.GetObject());
    return false;
  }
  instance = component;
  Scenes::KeepAcrossLoads(component.GetObject());
  return true;
}

/// A service that exists once, is made on first use when no scene provides it, and does not come back to
/// life while the app is shutting down.
template <class T>
class LazySingleton : public Component {
 public:
  /// Empty once the service has been destroyed.
  static Ref<T> Instance() {
    if (*singletonDestroyed) {
      Log::Warning("[Singleton] Singleton was already destroyed by quiting game. Returning null");
      return nullptr;
    }
    if (!instance) {
      // Kept before it is filled: the active scene may still be inert, and the service must wake at once.
      GameObject& object = GameObject::Create(TypeName(typeid(T)));
      Scenes::KeepAcrossLoads(object);
      object.Add<T>();
    }
    return instance.Get();
  }

 protected:
  void Awake() override {
    if (*singletonDestroyed) {
      Destroy(GetObject());
    } else {
      BecomeLastingInstance(instance, static_cast<T&>(*this));
    }
  }

  void OnDestroy() override {
    if (!IsInstance()) return;
    singletonDestroyed = true;
    instance = nullptr;
  }

  bool IsInstance() const { return instance == static_cast<const T*>(this); }

 private:
  static inline RunLocal<bool> singletonDestroyed;
  static inline RunRef<T> instance;
};

}  // namespace sky

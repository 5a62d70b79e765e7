#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"

namespace sky {

class Collider;
struct Collision;

/// The type's name without its namespaces.
std::string TypeName(const std::type_info& type);

/// A piece of behaviour on an object. Routines, delayed calls, tweens and subscriptions end with it.
class Component : public Object {
 public:
  GameObject& GetObject() const { return *object; }
  Transform& GetTransform() const { return object->GetTransform(); }
  const std::string& Name() const { return object->name; }
  /// The type and the object's path, for error messages.
  std::string Describe() const;

  /// Another component of the same object, or null.
  template <class T>
  T* Get() const {
    return object->Get<T>();
  }
  template <class T>
  T& Require() const {
    return object->Require<T>();
  }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running; }

  /// Runs the routine up to its first wait. It stops when the object is deactivated, and does not start on
  /// an inactive one.
  TaskHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch; }

  // Delayed calls go on while the object is inactive.
  TaskHandle Delay(float seconds, Action action);
  TaskHandle DelayUnscaled(float seconds, Action action);
  /// On game time.
  TaskHandle Repeat(float firstDelay, float interval, Action action);
  void CancelDelayedCalls() { ++callEpoch; }

  /// Wraps a callback for someone who may outlive this component: it does nothing once the component is gone.
  template <class Callback>
  auto WhileAlive(Callback callback) const {
    return [self = Ref<const Component>(this), callback = std::move(callback)](auto&&... args) {
      if (self) callback(std::forward<decltype(args)>(args)...);
    };
  }

  // Contacts. Physics delivers them after each step, to every component of both objects.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Scheduler;

  enum FrameHook : uint8_t { FIXED_UPDATE, UPDATE, LATE_UPDATE, FRAME_HOOK_COUNT };

  /// As soon as it has its object, even an inert one: for engine components that need a companion.
  virtual void OnAdded() {}
  /// Once, when the object is first active, whether or not the component is enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the component's first frame.
  virtual void Start() {}
  // A component that does not override a per-frame hook is called once and then dropped from its list.
  virtual void FixedUpdate() { unusedHooks |= 1 << FIXED_UPDATE; }
  virtual void Update() { unusedHooks |= 1 << UPDATE; }
  virtual void LateUpdate() { unusedHooks |= 1 << LATE_UPDATE; }
  virtual void OnDisable() {}
  /// Only for a component that has had its `Awake`.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

  void CallHook(void (Component::*hook)());
  void WakeIfDue();
  /// Calls whichever of `Awake`, `OnEnable` and `OnDisable` is due.
  void Sync();

  GameObject* object = nullptr;
  uint32_t routineEpoch = 0;
  uint32_t callEpoch = 0;
  uint8_t unusedHooks = 0;
  uint8_t listedHooks = 0;
  bool enabled = true;
  bool awoken = false;
  bool started = false;
  bool running = false;
  bool doomed = false;
};

}  // namespace sky

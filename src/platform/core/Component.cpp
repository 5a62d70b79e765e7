/*
 * Drives a component's life from three flags: whether it is enabled, whether its object is active
 * and whether it is doomed. `Sync` compares them with `running` and calls the hooks that are due,
 * so it can be called again at no cost. Routines and delayed calls are handed to the scheduler
 * with this component as their owner.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/Lifecycle.h"
#include "platform/core/Scheduler.h"

namespace sky {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  const std::string name = full ? full.get() : type.name();
  // Searches only before the template arguments: "sky::Assets<sky::Color>" becomes
  // "Assets<sky::Color>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == name.npos ? name : name.substr(scope + 2);
}

std::string Component::Describe() const { return TypeName(typeid(*this)) + " on " + object->Path(); }

void Component::SetEnabled(bool value) {
  enabled = value;
  // Without an object only the flag is stored, for a later `Sync` to read.
  if (object) Sync();
}

TaskHandle Component::StartRoutine(Routine routine) {
  if (!object->IsActive()) return {};
  return Scheduler::Current().Start(this, std::move(routine));
}

TaskHandle Component::Delay(float seconds, Action action) {
  return Scheduler::Current().Call(this, Seconds(seconds), std::move(action));
}

TaskHandle Component::DelayUnscaled(float seconds, Action action) {
  return Scheduler::Current().Call(this, UnscaledSeconds(seconds), std::move(action));
}

TaskHandle Component::Repeat(float firstDelay, float interval, Action action) {
  return Scheduler::Current().Call(this, Seconds(firstDelay), std::move(action), interval);
}

void Component::CallHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    // The error ends here, so one failing hook does not stop the caller. The flags stay set, and a
    // failed `Awake` is not tried again.
    Log::Fault(Describe(), error);
  }
}

void Component::WakeIfDue() {
  if (awoken || doomed || !object->IsActive()) return;
  awoken = true;
  CallHook(&Component::Awake);
}

void Component::Sync() {
  WakeIfDue();
  // Worked out after `Awake`, which may itself have disabled the component.
  const bool shouldRun = enabled && !doomed && object->IsActive();
  if (shouldRun == running) return;
  // Set before the hook, so that a hook calling `SetEnabled` finds the new state and does not run
  // twice.
  running = shouldRun;
  if (running) Lifecycle::Current().Enlist(*this);
  CallHook(running ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace sky

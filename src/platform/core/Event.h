#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"

namespace sky {

using Action = std::function<void()>;

/// Calls a callback that may be empty.
template <class Signature, class... Args>
void CallIfSet(const std::function<Signature>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

/// A list of handlers, run in the order of subscription. A subscription ends with its owner.
/// Handlers added or removed during a raise count from the next raise.
template <class... Args>
class Event {
 public:
  /// `handler` is a callable or a method of `owner`; it takes all of the event's arguments, or none.
  template <class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
      Append({owner, true, Adapt(std::move(handler))});
    } else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
      Append({owner, true, [owner, handler](Args... args) { (owner->*handler)(args...); }});
    } else {
      Append({owner, true, [owner, handler](Args...) { (owner->*handler)(); }});
    }
  }

  /// For a handler that refers to nothing that could die before the event does.
  template <class Handler>
  void Subscribe(Handler handler) {
    Append({nullptr, false, Adapt(std::move(handler))});
  }

  /// Removes every handler of `owner`.
  void Unsubscribe(const Object* owner) { entries = CopyWithout(owner); }
  void Clear() { entries.reset(); }

  size_t Count() const {
    size_t count = 0;
    if (entries) {
      for (const Entry& entry : *entries) count += entry.IsLive();
    }
    return count;
  }

  void Raise(Args... args) const {
    const auto snapshot = entries;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
      if (entry.IsLive()) entry.handler(args...);
    }
  }

 private:
  struct Entry {
    Ref<const Object> owner;
    bool isOwned;
    std::function<void(Args...)> handler;

    bool IsLive() const { return !isOwned || owner; }
  };

  template <class Handler>
  static std::function<void(Args...)> Adapt(Handler handler) {
    if constexpr (std::is_invocable_v<Handler, Args...>) {
      return handler;
    } else {
      return [handler = std::move(handler)](Args...) mutable { handler(); };
    }
  }

  std::shared_ptr<std::vector<Entry>> CopyWithout(const Object* owner) const {
    auto copy = std::make_shared<std::vector<Entry>>();
    if (!entries) return copy;
    for (const Entry& entry : *entries) {
      if (entry.IsLive() && !(entry.isOwned && entry.owner == owner)) copy->push_back(entry);
    }
    return copy;
  }

  void Append(Entry entry) {
    auto copy = CopyWithout(nullptr);
    copy->push_back(std::move(entry));
    entries = std::move(copy);
  }

  // Replaced and never changed, so that a raise can hold on to the list it started with.
  std::shared_ptr<const std::vector<Entry>> entries;
};

}  // namespace sky

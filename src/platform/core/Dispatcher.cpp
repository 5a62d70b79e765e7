/*
 * Collects actions under a lock and runs them later from `Drain`.
 */
#include "platform/core/Dispatcher.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace sky {

void Dispatcher::Enqueue(Action action) {
  Dispatcher& dispatcher = App::Current().GetDispatcher();
  const std::scoped_lock lock(dispatcher.mutex);
  dispatcher.queue.push_back(std::move(action));
}

void Dispatcher::Enqueue(Routine routine) {
  // The shared pointer lets the lambda be copied without copying the routine.
  Enqueue([held = std::make_shared<Routine>(std::move(routine))] {
    Scheduler::Current().Start(nullptr, std::move(*held));
  });
}

void Dispatcher::Drain() {
  std::vector<Action> due;
  {
    const std::scoped_lock lock(mutex);
    // Actions run outside the lock, so they can call `Enqueue` without deadlock.
    due.swap(queue);
  }
  for (const Action& action : due) RunGuarded("Dispatcher", action);
}

}  // namespace sky

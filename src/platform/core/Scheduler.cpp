/*
 * Keeps routines and delayed calls as Tasks in one list and resumes those whose wait is over. When
 * a routine waits, Suspend stores the wait and the waiting coroutine in its Task, and ResumeDue
 * tests that wait on later passes. A Task ends by its own flag or through its owner, and leaves
 * the list only after a pass.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Component.h"

namespace sky {

struct Task {
  Ref<const Component> owner;
  // Tells work that never had an owner, which goes on, from work whose owner is gone, which ends.
  bool isOwned = false;
  bool isRoutine = false;
  bool isOver = false;
  uint32_t epoch = 0;  // the owner stops all of its routines, or calls, by moving on to the next epoch

  Wait wait;
  int64_t waitFrame = 0;
  double dueTime = 0;

  Routine routine;
  // Where to go on: with one routine awaiting another, this is the inner one that reached the
  // wait.
  std::coroutine_handle<> innermost;

  Action action;
  float interval = 0;

  double Clock() const { return wait.kind == Wait::Kind::RealTime ? Time::UnscaledNow() : Time::Now(); }

  void BeginWait(Wait next) {
    // Set before the due time is worked out, because Clock picks game or real time by the kind of
    // wait.
    wait = std::move(next);
    waitFrame = Time::FrameCount();
    dueTime = Clock() + wait.seconds;
  }

  bool IsDue() const {
    // Frame times are floats: without slack, sixty sixtieths could fall just short of a second.
    constexpr double SLACK = 1e-5;
    if (wait.kind == Wait::Kind::EndOfFrame) return true;
    if (waitFrame == Time::FrameCount()) return false;
    return wait.condition ? wait.condition() : Clock() + SLACK >= dueTime;
  }
};

namespace {

RunLocal<Scheduler> scheduler;

}  // namespace

void Wait::Suspend(Task& task, std::coroutine_handle<> routine) {
  task.innermost = routine;
  task.BeginWait(std::move(*this));
}

bool TaskHandle::IsPending() const {
  const auto live = task.lock();
  return live && Scheduler::IsPending(*live);
}

void TaskHandle::Cancel() {
  if (const auto live = task.lock()) live->isOver = true;
}

Scheduler& Scheduler::Current() { return *scheduler; }

TaskHandle Scheduler::Start(const Component* owner, Routine routine) {
  if (!routine.handle) return {};
  Task& task = Add(owner, true);
  const TaskHandle handle(tasks.back());
  task.routine = std::move(routine);
  // Needed before the first resume: a wait finds its Task through the promise, and awaited
  // routines copy the pointer from their caller.
  task.routine.handle.promise().task = &task;
  task.innermost = task.routine.handle;
  RunGuarded("Routine", [&] { Resume(task); });
  return handle;
}

TaskHandle Scheduler::Call(const Component* owner, Wait wait, Action action, float interval) {
  Task& task = Add(owner, false);
  task.action = std::move(action);
  task.interval = interval;
  task.BeginWait(std::move(wait));
  return TaskHandle(tasks.back());
}

bool Scheduler::IsPending(const Task& task) {
  if (task.isOver) return false;
  if (!task.isOwned) return true;
  const Component* owner = task.owner.Get();
  return owner && !owner->doomed && task.epoch == (task.isRoutine ? owner->routineEpoch : owner->callEpoch);
}

Task& Scheduler::Add(const Component* owner, bool isRoutine) {
  Task& task = *tasks.emplace_back(std::make_shared<Task>());
  task.owner = owner;
  task.isOwned = owner != nullptr;
  task.isRoutine = isRoutine;
  if (owner) task.epoch = isRoutine ? owner->routineEpoch : owner->callEpoch;
  return task;
}

void Scheduler::ResumeDue(bool isEndOfFrame) {
  // The count is fixed up front, so work started during this pass is first looked at in the next
  // one. The list may grow meanwhile, but the Tasks stay where they are.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if ((task.wait.kind == Wait::Kind::EndOfFrame) != isEndOfFrame || !IsPending(task)) continue;
    try {
      if (task.IsDue()) Resume(task);
    } catch (const std::exception& error) {
      task.isOver = true;
      Log::Fault(task.owner ? task.owner->Describe() : "Routine", error);
    }
  }
  // Only here, where none is running: a routine may well stop itself.
  std::erase_if(tasks, [](const auto& task) { return !IsPending(*task); });
}

void Scheduler::Resume(Task& task) {
  if (task.isRoutine) {
    task.innermost.resume();
    if (!task.routine.handle.done()) return;
    // Set before await_resume, which throws again whatever error the routine ended with.
    task.isOver = true;
    task.routine.await_resume();
  } else {
    // Settled before the action runs, so that a Cancel from inside it holds. The next due time
    // counts from the last one, not from now: a call due at 2.0 with interval 0.5 that runs at 2.1
    // is next due at 2.5.
    task.isOver = task.interval <= 0;
    task.dueTime += task.interval;
    CallIfSet(task.action);
  }
}

}  // namespace sky

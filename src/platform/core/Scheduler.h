#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Routine.h"

namespace sky {

class Component;

/// Runs the routines and delayed calls of a run, in the order in which they were started.
/// Components reach it through their own methods. Work with no owner lasts until the run ends.
class Scheduler {
 public:
  static Scheduler& Current();

  /// Runs the routine up to its first wait.
  TaskHandle Start(const Component* owner, Routine routine);
  /// Calls `action` when the wait is over, and then every `interval` seconds if that is above 0.
  TaskHandle Call(const Component* owner, Wait wait, Action action, float interval = 0);

  void Tick() { ResumeDue(false); }
  void TickEndOfFrame() { ResumeDue(true); }

  static bool IsPending(const Task& task);

 private:
  Task& Add(const Component* owner, bool isRoutine);
  void ResumeDue(bool isEndOfFrame);
  static void Resume(Task& task);

  std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace sky

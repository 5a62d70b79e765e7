#pragma once

#include <mutex>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Routine.h"

namespace sky {

/// Hands work from any thread to the main one. The queue is drained once a frame, before the updates;
/// what is queued meanwhile waits for the next frame.
class Dispatcher {
 public:
  static void Enqueue(Action action);
  /// The routine belongs to no component, so it outlives scenes.
  static void Enqueue(Routine routine);

  void Drain();

 private:
  std::mutex mutex;
  std::vector<Action> queue;
};

}  // namespace sky

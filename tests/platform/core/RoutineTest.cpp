/*
 * Checks the coroutines that components and the dispatcher run: waits on scaled and unscaled time,
 * stopping, errors, and work queued from another thread. Small routines log a line or throw, and
 * the tests start them, step frames and read the log.
 */
#include <thread>

#include "support/AppTest.h"

namespace sky {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Routine DOLogAfter(Wait wait, std::string line) {
  co_await wait;
  Log::Info(line);
}

Routine DOBoth() {
  co_await DOLogAfter(UnscaledSeconds(1), "unscaled");
  co_await DOLogAfter(Seconds(1), "scaled");
}

Routine DOFail() {
  co_await NextFrame();
  throw std::runtime_error("broken");
}

Routine DOAfterFailure() {
  // The exception passes from the awaited routine into this one and ends it here.
  co_await DOFail();
  Log::Info("unreachable");
}

using Routines = AppTest;

TEST_F(Routines, OnlyUnscaledWaitsEndWhileTheGameIsPaused) {
  auto& owner = Spawn<Component>();
  const TaskHandle routine = owner.StartRoutine(DOBoth());
  Time::SetScale(0);
  RunFor(5);
  EXPECT_THAT(log, ElementsAre("unscaled"));

  Time::SetScale(1);
  // The scaled second began during the pause and has not advanced, so it needs all 60 frames: 59
  // leave it pending and one more ends it.
  RunFrames(59);
  EXPECT_TRUE(routine.IsPending());
  RunFrames();
  EXPECT_THAT(log, ElementsAre("unscaled", "scaled"));
  EXPECT_FALSE(routine.IsPending());
}

TEST_F(Routines, DeactivatingStopsRoutinesButNotDelayedCalls) {
  auto& owner = Spawn<Component>();
  owner.StartRoutine(DOBoth());
  TaskHandle repeating = owner.Repeat(1, 2, [] { Log::Info("tick"); });
  owner.GetObject().SetActive(false);
  RunFor(3.5f);
  // Activating the object again does not resume the stopped routine, so neither of its lines is
  // ever logged.
  owner.GetObject().SetActive(true);
  repeating.Cancel();
  RunFor(5);
  EXPECT_THAT(log, ElementsAre("tick", "tick"));
}

TEST_F(Routines, AnErrorEndsTheWholeRoutineAndNoOther) {
  auto& owner = Spawn<Component>();
  owner.StartRoutine(DOAfterFailure());
  owner.StartRoutine(DOLogAfter(NextFrame(), "other"));
  RunFrames(3);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken")));
  EXPECT_EQ(Logged("unreachable"), 0);
  EXPECT_EQ(Logged("other"), 1);
}

TEST_F(Routines, TheDispatcherRunsWorkFromOtherThreadsOnTheNextFrame) {
  // The join makes sure the work is queued before the frame runs. What that work enqueues in turn
  // waits for the frame after.
  std::thread([] { Dispatcher::Enqueue([] { Dispatcher::Enqueue([] { Log::Info("second"); }); }); }).join();
  Dispatcher::Enqueue(DOLogAfter(EndOfFrame(), "first"));
  RunFrames();
  EXPECT_THAT(log, ElementsAre("first"));
  RunFrames();
  EXPECT_THAT(log, ElementsAre("first", "second"));
}

}  // namespace
}  // namespace sky

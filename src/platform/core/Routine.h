#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace sky {

struct Task;

/// What a routine can `co_await`. Every wait but `Until` and `EndOfFrame` lasts at least until the next frame.
struct Wait {
  enum class Kind { Frame, GameTime, RealTime, Condition, EndOfFrame };

  Wait(Kind waitKind = Kind::Frame, float duration = 0, std::function<bool()> test = {})
      : kind(waitKind), seconds(duration), condition(std::move(test)) {}

  Kind kind;
  float seconds;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) {
    Suspend(*routine.promise().task, routine);
  }
  void await_resume() const {}

 private:
  void Suspend(Task& task, std::coroutine_handle<> routine);
};

inline Wait NextFrame() { return {}; }
/// Game time: it stands still while the time scale is 0.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
/// Tested at once and then every frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
/// After the frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Work that spans frames. It does nothing until it is given to `StartRoutine` or awaited by another routine.
///
/// Take parameters by value, and write a routine as a function: a lambda's captures die at its first wait.
/// GCC 12 destroys a lambda's captures twice when the lambda is written inside a `co_await` expression,
/// so give a name first to any lambda that captures more than pointers, references and numbers.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle routine) noexcept { return routine.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return !handle; }
  Handle await_suspend(Handle caller) {
    handle.promise().task = caller.promise().task;
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
  }

 private:
  friend class Scheduler;

  explicit Routine(Handle coroutine) : handle(coroutine) {}

  Handle handle;
};

/// Names a started routine or a delayed call. Dropping the handle does not stop the work.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<Task> started) : task(std::move(started)) {}

  /// Whether it has yet to run, or to run to its end.
  bool IsPending() const;
  void Cancel();

 private:
  std::weak_ptr<Task> task;
};

}  // namespace sky

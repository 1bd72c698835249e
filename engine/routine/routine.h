#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct Task;

// Work that spans frames. A function that returns a Routine may co_await the waits below, a tween, or another Routine,
// which then runs at once as part of it. Start one with Component::StartRoutine.
//
// Write routines as methods and pass arguments by value or as handles: a lambda's captures and a reference parameter
// are gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
  };

  struct promise_type {
    Task* task = nullptr;
    Frame caller;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller) const;
  void await_resume() const {}

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// What a routine is waiting for.
struct [[nodiscard]] Wait {
  enum class Kind { Frame, FrameEnd, Step, Seconds, RealSeconds, Condition };

  Kind kind = Kind::Frame;
  double due = 0;
  std::shared_ptr<std::function<bool()>> condition;

  bool await_ready() const { return kind == Kind::Condition && (*condition)(); }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

Wait NextFrame();
Wait FrameEnd();
// Resumes after the next physics step and its contacts.
Wait NextStep();
// These two always take at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// Goes straight on if the condition holds already. Capture `this` or references, and nothing with a destructor.
Wait Until(std::function<bool()> condition);

// A started routine. Awaiting it waits until it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

  Wait operator co_await() const;

 private:
  std::weak_ptr<Task> task_;
};

}  // namespace engine

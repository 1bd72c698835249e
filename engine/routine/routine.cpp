/*
 * Passes control between nested routines and records what a started one waits for. Awaiting a
 * routine jumps into its frame, and finishing it jumps back to its caller, with one Task shared by
 * the whole chain. A Wait parks the innermost frame on that task for the scheduler to resume.
 */
#include "engine/routine/routine.h"

#include "engine/routine/scheduler.h"

namespace engine {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept {
  const promise_type& promise = finished.promise();
  if (!promise.caller) promise.task->ended = true;
  // A nested routine that threw or was stopped must not carry on into its caller, so control
  // returns to whoever resumed the task.
  if (promise.task->ended) return std::noop_coroutine();
  return promise.caller;
}

void Routine::promise_type::unhandled_exception() const {
  // Set before the rethrow, because the final suspend comes next and reads it.
  task->ended = true;
  Guarded(task->owner.Get(), [] { throw; });
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
  Task* task = caller.promise().task;
  if (task->ended) return std::noop_coroutine();
  frame_.promise() = {task, caller};
  return frame_;
}

void Wait::await_suspend(Routine::Frame frame) const {
  Task& task = *frame.promise().task;
  task.innermost = frame;
  task.wait = *this;
  // Lets the scheduler hold this wait over to a later frame.
  task.waitingSince = time::FrameCount();
}

Wait NextFrame() { return {Wait::Kind::Frame}; }
Wait FrameEnd() { return {Wait::Kind::FrameEnd}; }
Wait NextStep() { return {Wait::Kind::Step}; }
Wait Seconds(float seconds) { return {Wait::Kind::Seconds, time::Now() + seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, time::RealNow() + seconds}; }

Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::make_shared<std::function<bool()>>(std::move(condition))};
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->ended;
}

void RoutineHandle::Stop() const {
  if (const auto task = task_.lock()) task->ended = true;
}

Wait RoutineHandle::operator co_await() const {
  return Until([routine = *this] { return !routine.IsRunning(); });
}

}  // namespace engine

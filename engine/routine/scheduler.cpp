/*
 * Keeps started routines and delayed calls, and continues them as they fall due. Start runs a
 * routine up to its first wait; later passes go through the tasks in starting order and resume the
 * innermost frame of those that are due. Stopping and cancelling only mark an entry, so indexes
 * stay good while callbacks run, and Sweep does the erasing.
 */
#include "engine/routine/scheduler.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s must count as a second.
constexpr double kClockSlack = 1e-5;

Scheduler* current = nullptr;

bool IsOver(const Task& task) {
  // A wait begun in frame 10 is first tested in frame 11, so a loop on NextFrame gets one turn a
  // frame.
  if (task.waitingSince == time::FrameCount()) return false;
  switch (task.wait.kind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::Seconds: return time::Now() + kClockSlack >= task.wait.due;
    case Wait::Kind::RealSeconds: return time::RealNow() + kClockSlack >= task.wait.due;
    case Wait::Kind::Condition: return (*task.wait.condition)();
    case Wait::Kind::FrameEnd:
    // These two kinds have passes of their own, which do not come through here.
    case Wait::Kind::Step: return false;
  }
  return false;
}

}  // namespace

Scheduler::Scheduler() { current = this; }

Scheduler::~Scheduler() { current = nullptr; }

Scheduler& Scheduler::Current() { return *current; }

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string name) {
  // Read before the move below, which leaves the routine's own frame empty.
  const Routine::Frame frame = routine.frame_;
  const auto task = std::make_shared<Task>(Task{owner, std::move(name), std::move(routine), frame});
  frame.promise().task = task.get();
  // Listed before it first runs, so that it can be stopped from within that first stretch.
  tasks_.push_back(task);
  frame.resume();
  return RoutineHandle(task);
}

void Scheduler::StopRoutines(const Component& owner, std::string_view name) {
  for (const auto& task : tasks_) {
    if (task->owner.Get() == &owner && (name.empty() || task->name == name)) task->ended = true;
  }
}

// Routines started meanwhile have had their first stretch already, and wait for the next pass.
void Scheduler::ResumeWhere(const std::function<bool(const Task&)>& isDue) {
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    // The task lives on the heap, so this reference holds even if a routine started meanwhile
    // makes the list reallocate.
    Task& task = *tasks_[i];
    if (task.ended || !task.owner || !task.owner->IsRunning()) continue;
    try {
      // A condition given to Until runs inside isDue, outside any routine's frame, so what it
      // throws is caught here and ends the routine.
      if (isDue(task)) task.innermost.resume();
    } catch (const std::exception& fault) {
      ReportFault(task.owner.Get(), fault);
      task.ended = true;
    }
  }
}

void Scheduler::ResumeAfterStep() {
  ResumeWhere([](const Task& task) { return task.wait.kind == Wait::Kind::Step; });
}

void Scheduler::ResumeForFrame() { ResumeWhere(IsOver); }

void Scheduler::ResumeAtFrameEnd() {
  ResumeWhere([](const Task& task) { return task.wait.kind == Wait::Kind::FrameEnd; });
}

void Scheduler::Schedule(Component& owner, float seconds, std::function<void()> call, std::string name) {
  calls_.push_back(
      std::make_unique<Call>(Call{owner, std::move(name), std::move(call), time::Now() + seconds, time::FrameCount()}));
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name) {
  for (const auto& call : calls_) {
    if (call->owner.Get() == &owner && (name.empty() || call->name == name)) call->owner = nullptr;
  }
}

void Scheduler::MakeDueCalls() {
  for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
    Call& call = *calls_[i];
    const Component* owner = call.owner.Get();
    if (!owner || !owner->IsRunning()) continue;
    // Even a delay of 0 waits for a later frame.
    if (call.scheduledIn == time::FrameCount() || time::Now() + kClockSlack < call.due) continue;
    // Cleared first, so the call is made once even if it throws, and Sweep will drop it.
    call.owner = nullptr;
    Guarded(owner, call.call);
  }
}

void Scheduler::Sweep() {
  std::erase_if(tasks_, [](const auto& task) { return task->ended || !task->owner; });
  std::erase_if(calls_, [](const auto& call) { return !call->owner; });
}

}  // namespace engine

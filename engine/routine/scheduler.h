#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A started routine, with those it has nested.
struct Task {
  Handle<Component> owner;
  std::string name;
  Routine routine;
  Routine::Frame innermost;
  Wait wait;
  std::int64_t waitingSince = 0;
  bool ended = false;
};

// Resumes routines and makes delayed calls. For the engine's own use.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  static Scheduler& Current();

  RoutineHandle Start(Component& owner, Routine routine, std::string name);
  // An empty name means all of the owner's.
  void StopRoutines(const Component& owner, std::string_view name);

  void Schedule(Component& owner, float seconds, std::function<void()> call, std::string name);
  void CancelCalls(const Component& owner, std::string_view name);

  void ResumeAfterStep();
  void ResumeForFrame();
  void ResumeAtFrameEnd();
  void MakeDueCalls();
  // Frees what has ended. No routine may be in progress.
  void Sweep();

 private:
  struct Call {
    Handle<Component> owner;
    std::string name;
    std::function<void()> call;
    double due;
    std::int64_t scheduledIn;
  };

  void ResumeWhere(const std::function<bool(const Task&)>& isDue);

  std::vector<std::shared_ptr<Task>> tasks_;
  std::vector<std::unique_ptr<Call>> calls_;
};

}  // namespace engine

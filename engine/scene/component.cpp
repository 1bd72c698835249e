/*
 * Passes a component's requests on to the world and the scheduler, which hold the lists and do the
 * work. The component's own flags decide whether a request needs to go any further.
 */
#include "engine/scene/component.h"

#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

bool detail::IsHalted(const Component& component) { return component.Owner().IsHalted(); }

const Tracked& detail::AsTracked(const Component& component) { return component; }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (awake_) World::Current().Refresh({this});
}

bool Component::IsRunning() const { return IsAlive() && World::Current().MayRun(*owner_); }

void Component::DestroyComponent() {
  doomed_ = true;
  World::Current().Condemn(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  // The refused routine has not run a line, since routines begin suspended. The empty handle
  // returned reads as not running.
  if (dying_ || !owner_->IsActive() || owner_->IsHalted()) return {};
  hasRoutines_ = true;
  return Scheduler::Current().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(std::string_view name) {
  // To the scheduler an empty name means all routines, so it is stopped here.
  if (!name.empty()) Scheduler::Current().StopRoutines(*this, name);
}

void Component::StopAllRoutines() {
  // The flag spares a search through all tasks when this component has started none since the last
  // call.
  if (std::exchange(hasRoutines_, false)) Scheduler::Current().StopRoutines(*this, {});
}

void Component::CallAfter(float seconds, std::function<void()> call, std::string name) {
  Scheduler::Current().Schedule(*this, seconds, std::move(call), std::move(name));
}

void Component::CancelCalls(std::string_view name) { Scheduler::Current().CancelCalls(*this, name); }

}  // namespace engine

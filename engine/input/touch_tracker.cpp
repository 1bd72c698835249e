/*
 * Queued finger events become per-frame touches: finished touches go first, the rest turn Still,
 * then events apply in order, and those that would hide a phase wait for the next frame.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>
#include <utility>

namespace engine::input {

void TouchTracker::CancelAll() {
  waiting_.clear();
  for (const Touch& touch : touches_) Feed({touch.finger, TouchPhase::Cancelled});
}

void TouchTracker::NextFrame() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Still;
    touch.delta = Vec2(0);
  }

  for (const Event& event : std::exchange(waiting_, {})) {
    // Once one event of a finger waits, its later ones must too, or an end could overtake a move.
    const bool queuedBehind = std::ranges::find(waiting_, event.finger, &Event::finger) != waiting_.end();
    if (queuedBehind || !Apply(event)) waiting_.push_back(event);
  }
}

bool TouchTracker::Apply(const Event& event) {
  const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
  if (touch == touches_.end()) {
    // With multiTouch off, a second finger's Began is dropped, and its later events then find no
    // touch and are dropped too.
    const bool welcome = multiTouch || std::ranges::all_of(touches_, &Touch::IsOver);
    if (event.phase == TouchPhase::Began && welcome) touches_.push_back({event.finger, event.phase, event.position});
    return true;
  }
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

  if (event.phase == TouchPhase::Began) {
    // The end of this finger's last touch was never reported.
    touch->phase = TouchPhase::Cancelled;
    return false;
  }
  if (event.phase == TouchPhase::Moved) {
    if (event.position == touch->position) return true;
    // Several moves in one frame add up: 2 and then 3 give a delta of 5.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
  }
  touch->phase = event.phase;
  return true;
}

}  // namespace engine::input

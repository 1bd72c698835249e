/*
 * Queued key events are played out over frames: a key changes at most once in each, so a press and
 * release fed together show in successive frames.
 */
#include "engine/input/key_tracker.h"

#include <utility>

namespace engine::input {

void KeyTracker::ReleaseAll() {
  waiting_.clear();
  down_ = 0;
}

void KeyTracker::NextFrame() {
  for (const Event& event : std::exchange(waiting_, {})) {
    const KeyStates::Set key = KeyStates::Only(event.key);
    // Until HoldOnly runs, down_ differs from held just for the keys changed in this frame.
    const bool changedAlready = (down_ ^ states_.held) & key;
    if (changedAlready) {
      waiting_.push_back(event);
    } else {
      down_ = event.down ? down_ | key : down_ & ~key;
    }
  }
  states_.HoldOnly(down_);
}

}  // namespace engine::input

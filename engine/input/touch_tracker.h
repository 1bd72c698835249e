#pragma once

#include <vector>

#include "engine/input/input.h"

namespace engine::input {

// Turns the fingers' events, as they come, into one phase for each finger in each frame.
class TouchTracker {
 public:
  struct Event {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};  // of Began and Moved
  };

  bool multiTouch = true;

  void Feed(const Event& event) { waiting_.push_back(event); }
  // In the coming frame, and what was fed for it is dropped.
  void CancelAll();
  void NextFrame();

  const std::vector<Touch>& Touches() const { return touches_; }

 private:
  // False if the event has to wait for a frame of its own.
  bool Apply(const Event& event);

  std::vector<Event> waiting_;
  std::vector<Touch> touches_;
};

}  // namespace engine::input

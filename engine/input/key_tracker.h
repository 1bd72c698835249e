#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/input.h"

namespace engine::input {

// The keys of one frame.
struct KeyStates {
  using Set = std::uint32_t;
  static constexpr Set Only(Key key) { return Set{1} << static_cast<int>(key); }

  Set pressed = 0;
  Set held = 0;
  Set released = 0;

  void HoldOnly(Set keys) { *this = {.pressed = keys & ~held, .held = keys, .released = held & ~keys}; }
};

// Gives each press and each release of a key a frame of its own.
class KeyTracker {
 public:
  void Feed(Key key, bool down) { waiting_.push_back({key, down}); }
  // In the coming frame, and what was fed for it is dropped.
  void ReleaseAll();
  void NextFrame();

  const KeyStates& States() const { return states_; }

 private:
  struct Event {
    Key key;
    bool down;
  };

  std::vector<Event> waiting_;
  KeyStates::Set down_ = 0;
  KeyStates states_;
};

}  // namespace engine::input

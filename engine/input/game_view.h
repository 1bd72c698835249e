#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/input/key_tracker.h"

namespace engine::input {

// The touches and keys that reach the games: only those that began while nothing was blocking them.
class GameView {
 public:
  std::vector<Touch> touches;
  KeyStates keys;
  // The primary finger.
  bool pressed = false;
  bool held = false;
  bool released = false;
  Vec2 position{0};

  void Follow(std::span<const Touch> allTouches, const KeyStates& allKeys);
  // A frame in which all that is held is let go, and nothing new is seen.
  void Block() { Follow({}, {}); }
  // A frame in which the games do not run. They hear of what was held once they do again.
  void Suspend();

 private:
  void FollowPrimary();

  std::vector<Touch> interrupted_;
  std::optional<int> primary_;
};

}  // namespace engine::input

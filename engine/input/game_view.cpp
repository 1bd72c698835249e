/*
 * Keeps the games' own list of touches and keys, apart from the raw one, so that input can be
 * withheld without leaving a touch or key stuck. One of Follow, Block or Suspend is meant to run
 * per frame.
 */
#include "engine/input/game_view.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine::input {
namespace {

Touch Cancelled(const Touch& touch) { return {touch.finger, TouchPhase::Cancelled, touch.position}; }

}  // namespace

void GameView::Follow(std::span<const Touch> allTouches, const KeyStates& allKeys) {
  // Touches that ended have been shown for a frame by now. The rest take their new state, or are
  // cancelled if the raw list lacks them, as with Block.
  std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches) {
    const auto now = std::ranges::find(allTouches, touch.finger, &Touch::finger);
    touch = now == allTouches.end() ? Cancelled(touch) : *now;
  }
  std::ranges::transform(std::exchange(interrupted_, {}), std::back_inserter(touches), Cancelled);
  // Joining only at Began keeps a touch that started while blocked hidden to its end.
  for (const Touch& touch : allTouches) {
    if (touch.phase == TouchPhase::Began) touches.push_back(touch);
  }

  FollowPrimary();
  // A held key counts only if it was pressed just now or the games already had it.
  keys.HoldOnly(allKeys.pressed | (allKeys.held & keys.held));
}

// `primary_` is kept, so the cancellation delivered by the next Follow also reports the release.
void GameView::Suspend() {
  for (const Touch& touch : std::exchange(touches, {})) {
    if (!touch.IsOver()) interrupted_.push_back(touch);
  }
  pressed = held = released = false;
  keys = {};
}

void GameView::FollowPrimary() {
  pressed = released = false;
  for (const Touch& touch : touches) {
    // A finger already down never takes over when the primary one lifts; the next to come down
    // does.
    if (!primary_ && touch.phase == TouchPhase::Began) {
      primary_ = touch.finger;
      pressed = true;
    }
    if (primary_ != touch.finger) continue;

    position = touch.position;
    if (touch.IsOver()) {
      primary_.reset();
      released = true;
    }
  }
  held = primary_.has_value();
}

}  // namespace engine::input

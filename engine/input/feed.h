#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/input/input.h"

// The way in for a window or a test, and the unblocked view that the controls use. Not for games.
namespace engine::input {

// What is fed takes effect at the start of the next frame. Losing the focus cancels all touches.
void FeedDown(int finger, Vec2 position);
void FeedMove(int finger, Vec2 position);
void FeedUp(int finger);
void FeedCancel(int finger);
void FeedKey(Key key, bool down);
void FeedText(std::string_view utf8);
void FeedWheel(Vec2 position, float notches);

struct Wheel {
  Vec2 position{0};
  float notches = 0;  // positive away from the user
};

// Asked of each touch in its first frame, before anything else runs: whether it came down on something that covers the
// games, which then never see it. The controls set it.
void SetCoverTest(std::function<bool(Vec2 position)> covers);

// Whether the games and colliders are cut off, by SetBlocked or a suspension.
bool IsBlocked();

std::span<const Touch> RawTouches();
bool RawKeyPressed(Key key);
std::string_view TypedText();
Wheel WheelTurn();

}  // namespace engine::input

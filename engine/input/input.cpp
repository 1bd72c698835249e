/*
 * Collects what a window or test feeds in and, at the start of each frame, turns it into two
 * views: the raw one for controls and a filtered one for games. The Feed functions fill the
 * trackers and buffers, BeginFrame moves them on by a frame, and the getters read the result until
 * the next one. All state lives in one system, so these functions need a running engine.
 */
#include "engine/input/input.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/frame/lifecycle.h"
#include "engine/frame/system.h"
#include "engine/input/feed.h"
#include "engine/input/game_view.h"
#include "engine/input/touch_tracker.h"

namespace engine::input {
namespace {

struct InputSystem : System {
  Rank Order() const override { return Rank::Input; }

  void BeginFrame() override {
    touches.NextFrame();
    keys.NextFrame();
    // Emptying the buffers makes typed text and wheel turns last for exactly one frame.
    text = std::exchange(fedText, {});
    wheel = std::exchange(fedWheel, {});

    // A suspension takes precedence over a block: the games do not run, so cancellations must be
    // saved for later instead of being shown now.
    if (lifecycle::IsSuspended()) {
      games.Suspend();
    } else if (blocked) {
      games.Block();
    } else {
      games.Follow(Uncovered(touches.Touches()), keys.States());
    }
  }

  // Leaves out the touches that come down on what covers the games.
  std::vector<Touch> Uncovered(std::span<const Touch> all) const {
    std::vector<Touch> open;
    for (const Touch& touch : all) {
      // Only the first frame needs the test. GameView admits a touch at Began alone, so once that
      // is left out, its later phases pass through here without effect.
      if (touch.phase != TouchPhase::Began || !covers || !covers(touch.position)) open.push_back(touch);
    }
    return open;
  }

  // The release may never be fed while the focus is elsewhere, so everything held is let go here.
  void OnFocus(bool focused) override {
    if (focused) return;
    touches.CancelAll();
    keys.ReleaseAll();
  }

  TouchTracker touches;
  KeyTracker keys;
  GameView games;
  bool blocked = false;
  std::function<bool(Vec2)> covers;

  std::string fedText;
  std::string text;
  Wheel fedWheel;
  Wheel wheel;
};

InputSystem& State() { return SystemOf<InputSystem>(); }

bool Contains(KeyStates::Set keys, Key key) { return keys & KeyStates::Only(key); }

}  // namespace

// The span looks into a list that BeginFrame rewrites, so it must not be kept for the next frame.
std::span<const Touch> Touches() { return State().games.touches; }
bool Pressed() { return State().games.pressed; }
bool Held() { return State().games.held; }
bool Released() { return State().games.released; }
Vec2 Position() { return State().games.position; }

bool KeyPressed(Key key) { return Contains(State().games.keys.pressed, key); }
bool KeyHeld(Key key) { return Contains(State().games.keys.held, key); }
bool KeyReleased(Key key) { return Contains(State().games.keys.released, key); }

void SetMultiTouch(bool on) { State().touches.multiTouch = on; }
void SetBlocked(bool blocked) { State().blocked = blocked; }
void SetCoverTest(std::function<bool(Vec2 position)> covers) { State().covers = std::move(covers); }
bool IsBlocked() { return State().blocked || lifecycle::IsSuspended(); }

void FeedDown(int finger, Vec2 position) { State().touches.Feed({finger, TouchPhase::Began, position}); }
void FeedMove(int finger, Vec2 position) { State().touches.Feed({finger, TouchPhase::Moved, position}); }
void FeedUp(int finger) { State().touches.Feed({finger, TouchPhase::Ended}); }
void FeedCancel(int finger) { State().touches.Feed({finger, TouchPhase::Cancelled}); }
void FeedKey(Key key, bool down) { State().keys.Feed(key, down); }
void FeedText(std::string_view utf8) { State().fedText += utf8; }
// Turns within a frame add up at the latest position: 1 notch and then 2 give 3 where the second
// was fed.
void FeedWheel(Vec2 position, float notches) { State().fedWheel = {position, State().fedWheel.notches + notches}; }

std::span<const Touch> RawTouches() { return State().touches.Touches(); }
bool RawKeyPressed(Key key) { return Contains(State().keys.States().pressed, key); }
std::string_view TypedText() { return State().text; }
Wheel WheelTurn() { return State().wheel; }

}  // namespace engine::input

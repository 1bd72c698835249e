#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"

// This frame's touches and keys as the games see them: in screen pixels, with the mouse as a finger. A touch that comes
// down on a control of a canvas that covers the games (Canvas::coversGames) is not among them from first to last; one
// that comes down on any other control is, so a game that has controls of its own asks IsOverControl.
namespace engine {

enum class TouchPhase { Began, Moved, Still, Ended, Cancelled };

// A touch shows each of Began and Ended (or Cancelled) for one whole frame, however short it was.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};  // since the last frame

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

enum class Key { Back, Space, P, R, Backspace, Enter };

namespace input {

// Oldest first.
std::span<const Touch> Touches();

// The primary finger: it came down in this frame, it is down, it was lifted or cancelled in this frame.
bool Pressed();
bool Held();
bool Released();
// Where the primary finger is, or last was.
Vec2 Position();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);

// While off, further fingers are ignored.
void SetMultiTouch(bool on);

// While blocked, and while the app is suspended, the calls above and colliders get nothing and held touches are
// cancelled; controls still work. A touch that began while blocked stays hidden to its end.
void SetBlocked(bool blocked);

}  // namespace input
}  // namespace engine

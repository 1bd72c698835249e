/*
 * Drains SDL's event queue and turns the events it knows into input, focus, pause and quit calls
 * on the engine. Take sorts them by kind, and mouse and touch positions are converted to screen
 * coordinates before they are fed. The mouse acts as one finger, while real fingers get small
 * numbers from slots kept between events.
 */
#include "app/window/window_events.h"

#include <algorithm>

#include "engine/input/feed.h"
#include "engine/render/screen.h"

namespace app {
namespace {

using engine::Key;
using engine::Vec2;
namespace input = engine::input;

constexpr int kMouseFinger = 0;

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_SPACE: return Key::Space;
    case SDLK_p: return Key::P;
    case SDLK_r: return Key::R;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return std::nullopt;
  }
}

// A finger cannot leave a phone's screen, so one that is dragged out of the window stays at its edge.
Vec2 KeptOnScreen(Vec2 point) { return glm::clamp(point, Vec2(0), engine::screen::Size()); }

// A press beside the screen is dropped rather than moved to the edge, so that it cannot touch what
// lies there; a drag is clamped instead.
void FeedDownOnScreen(int finger, Vec2 point) {
  if (point == KeptOnScreen(point)) input::FeedDown(finger, point);
}

}  // namespace

void WindowEvents::TakeAll() {
  for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

void WindowEvents::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return engine_.Quit();
    case SDL_WINDOWEVENT: return TakeWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TakeButton(event.button);
    case SDL_MOUSEMOTION: return TakeMotion(event.motion);
    case SDL_MOUSEWHEEL: return input::FeedWheel(mouse_, event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TakeFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TakeKey(event.key);
    case SDL_TEXTINPUT: return input::FeedText(event.text.text);
  }
}

void WindowEvents::TakeWindow(const SDL_WindowEvent& event) {
  display_.Invalidate();
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine_.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine_.SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED: return SetHidden(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return SetHidden(false);
  }
}

// Several events can report the same state, so only a change goes on to the engine.
void WindowEvents::SetHidden(bool hidden) {
  if (std::exchange(hidden_, hidden) == hidden) return;
  engine_.SetPaused(hidden);
  // No frames run while the window is hidden, so one of no length reports the pause.
  if (hidden) {
    engine_.SetFocus(false);
    engine_.RunFrame(0);
  }
}

// SDL can also make mouse events out of touches; these are skipped, since TakeFinger handles the
// touch itself.
void WindowEvents::TakeButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
  mouse_ = display_.ToScreen(Vec2(event.x, event.y));
  if (event.state == SDL_PRESSED) {
    FeedDownOnScreen(kMouseFinger, mouse_);
  } else {
    input::FeedUp(kMouseFinger);
  }
}

void WindowEvents::TakeMotion(const SDL_MouseMotionEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  mouse_ = display_.ToScreen(Vec2(event.x, event.y));
  if (event.state & SDL_BUTTON_LMASK) input::FeedMove(kMouseFinger, KeptOnScreen(mouse_));
}

// Only a touchscreen counts, since a touchpad's positions do not lie on the window. SDL gives them
// as fractions of the window, hence the scaling: 0.5 of a width of 540 is 270.
void WindowEvents::TakeFinger(const SDL_TouchFingerEvent& event) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const int finger = NumberOf(event.fingerId);
  const Vec2 point = display_.ToScreen(Vec2(event.x, event.y) * display_.WindowSize());

  if (event.type == SDL_FINGERDOWN) return FeedDownOnScreen(finger, point);
  input::FeedMove(finger, KeptOnScreen(point));
  if (event.type == SDL_FINGERUP) {
    input::FeedUp(finger);
    fingers_[finger].reset();
  }
}

// The finger's own slot, else the lowest free one, else a new one. With fingers 0 and 1 down,
// lifting 0 frees its number for the next finger while 1 keeps its own, which is why a slot is
// emptied and not erased.
int WindowEvents::NumberOf(SDL_FingerID finger) {
  auto slot = std::find(fingers_.begin(), fingers_.end(), finger);
  if (slot == fingers_.end()) slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
  if (slot == fingers_.end()) slot = fingers_.emplace(slot);
  *slot = finger;
  return static_cast<int>(slot - fingers_.begin());
}

void WindowEvents::TakeKey(const SDL_KeyboardEvent& event) {
  const auto key = KeyOf(event.keysym.sym);
  if (!key) return;
  // Only erasing repeats while its key is held.
  if (event.repeat) {
    if (key != Key::Backspace) return;
    // A release goes first, so that the repeat arrives as a fresh press.
    input::FeedKey(*key, false);
  }
  input::FeedKey(*key, event.state == SDL_PRESSED);
}

}  // namespace app

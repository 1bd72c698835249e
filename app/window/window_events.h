#pragma once

#include <SDL_events.h>

#include <vector>

#include "engine/frame/engine.h"
#include "engine/render/display.h"

namespace app {

// Hands the engine what happens to the window: fingers, the mouse, keys, focus, and requests to quit.
class WindowEvents {
 public:
  WindowEvents(engine::Display& display, engine::Engine& engine) : display_(display), engine_(engine) {}

  void TakeAll();
  bool IsWindowHidden() const { return hidden_; }

 private:
  void Take(const SDL_Event& event);
  void TakeWindow(const SDL_WindowEvent& event);
  void TakeButton(const SDL_MouseButtonEvent& event);
  void TakeMotion(const SDL_MouseMotionEvent& event);
  void TakeFinger(const SDL_TouchFingerEvent& event);
  void TakeKey(const SDL_KeyboardEvent& event);
  void SetHidden(bool hidden);
  int NumberOf(SDL_FingerID finger);

  engine::Display& display_;
  engine::Engine& engine_;
  engine::Vec2 mouse_{0};
  std::vector<std::optional<SDL_FingerID>> fingers_;  // by the number that the games know them by
  bool hidden_ = false;
};

}  // namespace app

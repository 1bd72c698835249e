#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Renderer;

// There is no display, or no OpenGL ES 3. Its text is one line for the user.
struct DisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What frames are drawn on: a resizable window, or a picture in memory. There is at most one. It outlives any number
// of engines, and while there is none Engine::Draw does nothing. It starts SDL's video and events, and stops them.
class Display {
 public:
  struct Options {
    std::string title;
    glm::ivec2 size{540, 960};
    bool offscreen = false;
    bool shrinkToFitDesktop = false;
  };

  // Throws DisplayError.
  explicit Display(const Options& options);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  static Display* Current();

  // Takes up the window's present size, and sets the screen's from it. Call it before each frame.
  void FollowWindow();
  // From the window's coordinates (origin top left) to the games' screen pixels. In the bars it lies off the screen.
  Vec2 ToScreen(Vec2 windowPoint) const;
  Vec2 WindowSize() const;
  // 0 when unknown.
  int RefreshRate() const;

  // Shows what was last drawn, unless the window shows that already. Never waits for the display's refresh.
  void Present();
  // Tells that the window may have lost its picture: it was uncovered or resized.
  void Invalidate();
  // Waits until everything asked for has been drawn.
  void Finish();
  // Of the frame last drawn.
  int DrawCalls() const;
  // The benchmark's yardstick: clears the target and blends three full-screen quads onto it. Follow it with Finish.
  void DrawReferenceFrame();

  Renderer& GetRenderer();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Gives the games' screen the shape that a window of this size would, with no display at all. The screen is 1080 by
// 1920 until this is called or a display is opened, and again once the display is closed.
void FitScreenTo(glm::ivec2 windowSize);

// Tells the user of a fault in a window of its own, and returns once it is closed. Without a desktop to show it on,
// as with no display or the offscreen driver, it does nothing. While it shows, SIGTERM, SIGINT and SIGHUP end the
// program and the box with it.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine

#pragma once

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/input/feed.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace engine {

// A running engine with one canvas, and fingers that each take a frame.
class Controls : public testing::Test {
 protected:
  static constexpr Vec2 kMiddle{540, 960};
  static constexpr Vec2 kNowhere{20, 20};

  void Run(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.RunFrame();
  }
  void Down(Vec2 point, int finger = 0) {
    input::FeedDown(finger, point);
    Run();
  }
  void Move(Vec2 point, int finger = 0) {
    input::FeedMove(finger, point);
    Run();
  }
  void Up(int finger = 0) {
    input::FeedUp(finger);
    Run();
  }
  // Down and up between two frames.
  void Tap(Vec2 point) {
    input::FeedDown(0, point);
    input::FeedUp(0);
    Run(2);
  }

  // Its events are written into `heard` as p, r and c.
  Button& NewButton(Object& parent, const Place& place = Place::Centered({200, 200})) {
    Button& button = NewBox(parent, "Button", place).Add<Button>();
    button.pressed.Add(button, [this] { heard += 'p'; });
    button.released.Add(button, [this] { heard += 'r'; });
    button.clicked.Add(button, [this] { heard += 'c'; });
    return button;
  }
  std::string Heard() { return std::exchange(heard, {}); }

  std::string heard;
  Engine engine;
  Canvas& canvas = NewCanvas("Canvas");
  Object& sheet = canvas.Owner();
};

}  // namespace engine

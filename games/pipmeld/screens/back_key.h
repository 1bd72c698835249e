#pragma once

#include "engine/frame/lifecycle.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"

// The two things that the back key can mean.
namespace PipMeld {

// Presses the button on its object.
class ReturnButton : public engine::Component {
 private:
  void OnWake() override { button = Get<engine::Button>(); }
  void OnFrame() override {
    if (engine::input::KeyPressed(engine::Key::Back)) button->clicked();
  }

  engine::Handle<engine::Button> button;
};

// Quits the whole app. No scene holds one: the hub's header is the way out.
class MainMenu : public engine::Component {
 public:
  static bool IsReturnButtonDown() { return engine::input::KeyPressed(engine::Key::Back); }
  static void QuitApplication() { engine::lifecycle::Quit(); }

 private:
  void OnFrame() override {
    if (IsReturnButtonDown()) QuitApplication();
  }
};

}  // namespace PipMeld

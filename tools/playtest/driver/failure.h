#pragma once

#include <stdexcept>

namespace playtest {

// What was tried did not work. Its text says what, and what was on the screen.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A frame was asked of an app that has quit.
struct AppHasQuit : Failure {
  AppHasQuit() : Failure("the app has quit") {}
};

}  // namespace playtest

#pragma once

#include <gtest/gtest.h>

#include "tools/playtest/driver/player.h"

namespace playtest {

// A player for tests: every error in the log fails the test, unless the test has taken it with App().TakeErrors().
class TestPlayer : public Player {
 public:
  // At the menu.
  explicit TestPlayer(Options options = {}) : Player(Quietly(std::move(options))) {}
  // In that game, just as the loading screen goes.
  explicit TestPlayer(std::string_view game, Options options = {}) : TestPlayer(std::move(options)) { Open(game); }

  ~TestPlayer() {
    App().Quit();
    for (const std::string& error : App().TakeErrors()) ADD_FAILURE() << "The log has an error: " << error;
  }

 private:
  static Options Quietly(Options options) {
    engine::log::SetThreshold(engine::log::Level::Warning);
    return options;
  }
};

}  // namespace playtest

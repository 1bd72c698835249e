#pragma once

#include <memory>

#include "engine/frame/engine.h"
#include "platform/desktop/desktop.h"

namespace app {

// The whole box, put together: the outside services, the engine, and the hub with its games. Whoever owns it feeds it
// input and runs its frames.
class App {
 public:
  struct Setup {
    platform::Settings settings;
    platform::DesktopOptions desktop;  // Its data folder and clock serve the engine too.
    std::uint64_t seed = 1;
    bool followsTimeZone = false;
    bool playsSound = false;
    int displayRefreshRate = 0;
  };

  // Builds and wakes the first scene.
  explicit App(const Setup& setup);

  engine::Engine& Engine() { return engine_; }
  platform::Services& Outside() { return *outside_; }

 private:
  std::unique_ptr<platform::Services> outside_;
  engine::Engine engine_;
};

}  // namespace app

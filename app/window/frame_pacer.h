#pragma once

#include <chrono>

namespace app {

// Keeps frames to a steady beat by sleeping between them. It never hurries to make up for late ones.
class FramePacer {
 public:
  // Sleeps until the next frame is due, and returns its length in seconds.
  float WaitForFrame(int framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point lastFrame_ = Clock::now();
};

}  // namespace app

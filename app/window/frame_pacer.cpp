#include "app/window/frame_pacer.h"

#include <thread>
#include <utility>

namespace app {
namespace {

// A frame that starts within this of its time counts as on time, which keeps the beat and the frames' lengths even.
constexpr std::chrono::milliseconds kTolerance{2};

}  // namespace

float FramePacer::WaitForFrame(int framesPerSecond) {
  const Clock::time_point due = lastFrame_ + Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
  std::this_thread::sleep_until(due);

  const Clock::time_point now = Clock::now();
  const Clock::time_point start = now - due < kTolerance ? due : now;
  return std::chrono::duration<float>(start - std::exchange(lastFrame_, start)).count();
}

}  // namespace app

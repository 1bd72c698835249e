#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Carries the answers of outside services to the main thread, so that none arrives inside the call that asked for it.
class AnswerQueue {
 public:
  // Safe from any thread.
  void Post(std::function<void()> answer);

  // Runs the answers posted so far, in order. What they post in turn waits for the next call.
  void Deliver();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace platform

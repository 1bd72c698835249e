#pragma once

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "tests/hub/core/running_hub.h"

namespace hub {

// The running hub, with an ear on the log and on the calls to the outside world.
class HubServices : public RunningHub {
 protected:
  static constexpr int kSecond = 60;

  // The calls since the last look that begin with these words.
  std::vector<std::string> Calls(std::string_view beginning) const {
    std::vector<std::string> calls = services->journal.Take();
    std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(beginning); });
    return calls;
  }

  bool Logged(std::string_view words) const {
    const std::lock_guard lock(mutex_);
    return log_.find(words) != std::string::npos;
  }

  // For what takes real time. The frames go on meanwhile, but no game time passes.
  void StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      app->RunFrame(0);
    }
  }

 private:
  mutable std::mutex mutex_;
  std::string log_;
  engine::log::Listener listener_{[this](engine::log::Level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    log_.append(line).append("\n");
  }};
};

}  // namespace hub

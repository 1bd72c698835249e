#pragma once

#include <fmt/core.h>

#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What was asked of the outside world, one line a call, with no secrets. Safe from any thread.
class Journal {
 public:
  // Logs the line and keeps it. Only the latest few thousand are kept.
  template <class... Args>
  void Record(fmt::format_string<Args...> format, Args&&... args) {
    Add(fmt::format(format, std::forward<Args>(args)...));
  }

  // The lines since the last call, oldest first.
  std::vector<std::string> Take();

 private:
  void Add(std::string line);

  std::mutex mutex_;
  std::deque<std::string> lines_;
};

}  // namespace platform

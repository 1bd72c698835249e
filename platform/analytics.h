#pragma once

#include <functional>
#include <string>

namespace platform {

class Analytics {
 public:
  static constexpr int kAvailable = 0;

  virtual ~Analytics() = default;

  // Completes on a worker thread, with kAvailable or another status.
  virtual void CheckDependencies(std::function<void(int status)> onComplete) = 0;

  // Safe from any thread.
  virtual void LogEvent(const std::string& name, const std::string& parameterName, int value) = 0;
};

}  // namespace platform

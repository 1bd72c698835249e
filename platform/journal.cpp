/*
 * Logs each line, then queues it under a mutex until Take empties the queue. When 4096 lines are
 * waiting, the oldest is dropped for the newest.
 */
#include "platform/journal.h"

#include <spdlog/spdlog.h>

namespace platform {
namespace {

constexpr std::size_t kMostLines = 4096;

}  // namespace

void Journal::Add(std::string line) {
  spdlog::info("{}", line);
  const std::lock_guard lock(mutex_);
  if (lines_.size() == kMostLines) lines_.pop_front();
  lines_.push_back(std::move(line));
}

std::vector<std::string> Journal::Take() {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> lines(lines_.begin(), lines_.end());
  lines_.clear();
  return lines;
}

}  // namespace platform

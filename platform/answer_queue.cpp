/*
 * Collects callbacks under a lock and runs them on the thread that calls Deliver.
 */
#include "platform/answer_queue.h"

namespace platform {

void AnswerQueue::Post(std::function<void()> answer) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(answer));
}

void AnswerQueue::Deliver() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex_);
    // Swapped out, the answers run without the lock, so they can call Post without a deadlock.
    due.swap(waiting_);
  }
  for (const auto& answer : due) answer();
}

}  // namespace platform

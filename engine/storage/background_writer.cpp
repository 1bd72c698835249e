/*
 * Hands file changes to a single thread, which carries them out one by one with the mutex
 * released. A change moves from waiting_ to the thread and, on failure, to failed_, until Retry or
 * a newer Write for that file. One condition variable announces both new work and finished work,
 * hence notify_all.
 */
#include "engine/storage/background_writer.h"

#include "engine/core/log.h"
#include "platform/files.h"

namespace engine {
namespace {

bool CarryOut(const std::filesystem::path& file, const BackgroundWriter::Contents& contents) {
  if (contents) return platform::WriteFile(file, contents());

  std::error_code failure;
  // A file that doesn't exist is no error here, so removing it counts as done.
  std::filesystem::remove(file, failure);
  if (failure) log::Warning("Could not remove {}: {}", file.string(), failure.message());
  return !failure;
}

}  // namespace

BackgroundWriter::BackgroundWriter() : thread_(&BackgroundWriter::Work, this) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundWriter::Write(const std::filesystem::path& file, Contents contents) {
  std::lock_guard lock(mutex_);
  failed_.erase(file);
  waiting_[file] = std::move(contents);
  changed_.notify_all();
}

void BackgroundWriter::Retry() {
  std::lock_guard lock(mutex_);
  waiting_.merge(failed_);
  changed_.notify_all();
}

void BackgroundWriter::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

void BackgroundWriter::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
    // Reached with nothing waiting only when closing, so the destructor lets queued changes finish
    // first.
    if (waiting_.empty()) return;

    auto change = waiting_.extract(waiting_.begin());
    // Set before unlocking, or WaitUntilIdle could take the emptied queue for idleness.
    busy_ = true;
    lock.unlock();
    const bool done = CarryOut(change.key(), change.mapped());
    lock.lock();
    busy_ = false;
    // If a newer change to the file arrived meanwhile, the failed one is dropped.
    if (!done && !waiting_.contains(change.key())) failed_.insert(std::move(change));
    changed_.notify_all();
  }
}

}  // namespace engine

/*
 * Caches rendered samples by path, with one worker thread to render them. Fetch hands out what is
 * ready and queues what is new; Work stores each result and has KeepToBudget evict. `mutex_`
 * guards all that they share and is let go only to wait or render.
 */
#include "engine/audio/studio.h"

#include <span>

namespace engine::audio {
namespace {

std::size_t Bytes(const synth::Samples& samples) { return std::span(samples).size_bytes(); }

}  // namespace

Studio::Studio(std::size_t budgetBytes)
    : budgetBytes_(budgetBytes), worker_([this](std::stop_token stop) { Work(std::move(stop)); }) {}

std::shared_ptr<const synth::Samples> Studio::Fetch(const std::shared_ptr<const Sound::Recording>& recording) {
  const std::scoped_lock lock(mutex_);
  // The still empty take marks the sound as ordered, so fetches before it is ready do not queue it
  // twice.
  const auto [take, isNew] = takes_.try_emplace(recording->path);
  take->second.lastFetch = ++fetches_;
  if (isNew) {
    // A late effect is noticed; late music is not.
    orders_.insert(recording->recipe.IsMusic() ? orders_.end() : orders_.begin(), recording);
    ordered_.notify_one();
  }
  return take->second.samples;
}

void Studio::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (ordered_.wait(lock, stop, [this] { return !orders_.empty(); }) && !stop.stop_requested()) {
    const auto recording = std::move(orders_.front());
    orders_.pop_front();
    lock.unlock();
    const auto samples = std::make_shared<const synth::Samples>(synth::Render(recording->recipe));
    lock.lock();
    takes_[recording->path].samples = samples;
    bytes_ += Bytes(*samples);
    // The local `samples` still shares the new take, which therefore cannot be evicted right here.
    KeepToBudget();
  }
}

void Studio::KeepToBudget() {
  while (bytes_ > budgetBytes_) {
    auto oldest = takes_.end();
    for (auto take = takes_.begin(); take != takes_.end(); ++take) {
      // The one owner is the map. A take in use has more and an unrendered one has none, so
      // neither is evicted.
      const bool idle = take->second.samples.use_count() == 1;
      if (idle && (oldest == takes_.end() || take->second.lastFetch < oldest->second.lastFetch)) oldest = take;
    }
    if (oldest == takes_.end()) return;
    bytes_ -= Bytes(*oldest->second.samples);
    takes_.erase(oldest);
  }
}

}  // namespace engine::audio

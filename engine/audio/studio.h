#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/audio/recording.h"
#include "engine/audio/synth/synthesiser.h"

namespace engine::audio {

// Renders recipes on a thread of its own. Beyond its budget it forgets the sounds that have gone unused the longest.
class Studio {
 public:
  static constexpr std::size_t kBudgetBytes = 16 << 20;

  explicit Studio(std::size_t budgetBytes = kBudgetBytes);

  // Never waits: gives nothing, and orders the rendering, until the samples are ready.
  std::shared_ptr<const synth::Samples> Fetch(const std::shared_ptr<const Sound::Recording>& recording);

 private:
  struct Take {
    std::shared_ptr<const synth::Samples> samples;
    std::uint64_t lastFetch = 0;
  };

  void Work(std::stop_token stop);
  void KeepToBudget();

  const std::size_t budgetBytes_;
  std::mutex mutex_;
  std::condition_variable_any ordered_;
  std::deque<std::shared_ptr<const Sound::Recording>> orders_;
  std::map<std::string, Take> takes_;
  std::size_t bytes_ = 0;
  std::uint64_t fetches_ = 0;
  std::jthread worker_;  // last, so that it ends before what it uses
};

}  // namespace engine::audio

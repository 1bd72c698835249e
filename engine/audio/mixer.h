#pragma once

#include <memory>
#include <mutex>
#include <span>

#include "engine/audio/limiter.h"
#include "engine/audio/synth/synthesiser.h"

namespace engine::audio {

// Something that should be heard now.
struct Cue {
  std::uint64_t id = 0;
  std::shared_ptr<const synth::Samples> samples;
  double seconds = 0;  // where to come in, if it is not sounding yet
  float volume = 1;
  float pitch = 1;
  bool loops = false;
};

// Each frame says what should be heard, and the device's thread gets there without a click: what is no longer listed
// fades out, be it stopped, paused or muted, and what comes back fades in.
class Mixer {
 public:
  void Follow(const std::vector<Cue>& cues);
  void Fill(std::span<float> output);

 private:
  struct Voice {
    Cue cue;
    double position;  // in samples
    float gain;
    bool wanted = true;

    void AddTo(std::span<float> output);
    float Sample() const;
  };

  static Voice Begin(const Cue& cue);

  std::mutex mutex_;
  std::vector<Voice> voices_;
  Limiter limiter_;
};

}  // namespace engine::audio

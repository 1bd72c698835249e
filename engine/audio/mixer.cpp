/*
 * Mixes the voices that the latest cues ask for. Follow matches the cues to voices by id, and Fill
 * adds the voices up and passes the sum through the limiter. Both change the same voices, so both
 * hold the mutex and may be called from different threads.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

// The most that a gain may change per sample: going from 0 to 1 takes 15 milliseconds, which
// avoids clicks.
constexpr float kGainPerSample = 1.f / synth::SampleCount(0.015);
constexpr double kEdgeSamples = 64;
// A sound that reaches the mixer no later than this is still heard from its start.
constexpr double kForgivenSeconds = 0.15;

}  // namespace

void Mixer::Follow(const std::vector<Cue>& cues) {
  const std::scoped_lock lock(mutex_);
  // An unwanted voice stays until Fill has faded it to 0.
  std::erase_if(voices_, [](const Voice& voice) { return !voice.wanted && voice.gain == 0; });
  for (Voice& voice : voices_) voice.wanted = false;
  for (const Cue& cue : cues) {
    const auto voice = std::ranges::find(voices_, cue.id, [](const Voice& voice) { return voice.cue.id; });
    if (voice == voices_.end()) {
      voices_.push_back(Begin(cue));
    } else {
      // The position is left alone, so cue.seconds matters only when a voice begins.
      voice->cue = cue;
      voice->wanted = true;
    }
  }
}

void Mixer::Fill(std::span<float> output) {
  std::ranges::fill(output, 0.f);
  const std::scoped_lock lock(mutex_);
  for (Voice& voice : voices_) voice.AddTo(output);
  for (float& sample : output) sample = limiter_.Pass(sample);
}

Mixer::Voice Mixer::Begin(const Cue& cue) {
  // A late sound joins at its proper place and fades in. Otherwise it starts at sample 0, a
  // one-shot at full volume because Sample softens its ends.
  if (cue.seconds > kForgivenSeconds) return {cue, cue.seconds * synth::kSampleRate, 0};
  return {cue, 0, cue.loops ? 0 : cue.volume};
}

void Mixer::Voice::AddTo(std::span<float> output) {
  const auto length = static_cast<double>(cue.samples->size());
  const float target = wanted ? cue.volume : 0;
  for (float& sample : output) {
    gain = std::clamp(target, gain - kGainPerSample, gain + kGainPerSample);
    if (position >= length) {
      // The gain above still moves after the end, so a finished voice can sink to 0 and be erased.
      if (!cue.loops) continue;
      position = std::fmod(position, length);
    }
    sample += gain * Sample();
    position += cue.pitch;
  }
}

float Mixer::Voice::Sample() const {
  const synth::Samples& samples = *cue.samples;
  const auto index = static_cast<std::size_t>(position);
  // Position 10.25 blends three quarters of sample 10 with a quarter of sample 11. The last sample
  // blends into the first, which closes a loop.
  const double value = std::lerp(samples[index], samples[(index + 1) % samples.size()], position - index);
  // A loop that is played once has no soft ends of its own.
  const double edge = cue.loops ? 1 : std::min({position, samples.size() - position, kEdgeSamples}) / kEdgeSamples;
  return static_cast<float>(value * edge / synth::kFullScale);
}

}  // namespace engine::audio

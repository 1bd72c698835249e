/*
 * Renders a recipe to floats against full scale and measures a signal's peak, its sharpest step
 * and its loudness, for the audio tests to hold against limits. A Signal only views samples, so
 * the vector behind it has to outlive it.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/synth/synthesiser.h"

namespace engine {

using Signal = std::span<const float>;

inline std::vector<float> Rendered(const synth::Recipe& recipe) {
  std::vector<float> signal;
  for (const auto sample : synth::Render(recipe)) signal.push_back(sample / synth::kFullScale);
  return signal;
}

inline float Peak(Signal signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

// A click shows as a step between neighbouring samples.
inline float LargestStep(Signal signal) {
  float step = 0;
  for (std::size_t i = 1; i < signal.size(); ++i) step = std::max(step, std::abs(signal[i] - signal[i - 1]));
  return step;
}

// Of the loudest twentieth of a second, against full scale.
inline float Decibels(Signal signal) {
  const std::size_t window = std::min(synth::SampleCount(0.05), signal.size());
  float most = 0;
  // Windows overlap by half, so a loud moment split by one window's edge lies well inside the
  // next.
  for (std::size_t first = 0; first + window <= signal.size(); first += window / 2) {
    float energy = 0;
    for (const float sample : signal.subspan(first, window)) energy += sample * sample;
    most = std::max(most, energy);
  }
  // Energy over length is the mean square: a steady 0.1 gives 0.01, which is -20 decibels.
  return 10 * std::log10(most / window);
}

}  // namespace engine

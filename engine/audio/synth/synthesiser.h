#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/synth/recipe.h"

namespace engine::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr float kFullScale = 32767;

// One channel.
using Samples = std::vector<std::int16_t>;

constexpr std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate + 0.5); }

// Whatever the recipe, the result starts and ends softly (or loops without a seam), has the usual loudness and does not
// clip. The same recipe always gives the same samples.
Samples Render(const Recipe& recipe);

}  // namespace engine::synth

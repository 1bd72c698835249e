#pragma once

#include <span>

#include "engine/audio/synth/recipe.h"
#include "engine/core/random.h"

namespace engine::synth {

// Adds one note to a track, at the note's time.
void PlayNote(const Line& line, const Note& note, Dice& dice, std::span<float> track);

}  // namespace engine::synth

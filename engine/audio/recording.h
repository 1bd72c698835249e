#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/synth/recipe.h"

namespace engine {

// All that a Sound keeps. Its samples are the Studio's, which can drop them and render them again.
struct Sound::Recording {
  std::string path;
  synth::Recipe recipe;
  float seconds;
};

}  // namespace engine

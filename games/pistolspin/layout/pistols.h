#pragma once

#include "engine/core/math.h"

namespace PistolSpin {

inline constexpr engine::Vec2 kCarouselCell{470, 560};

// Reads the table of pistols into Data, as templates for the run and for the carousel.
void LoadPistols();
int CountPistols();

}  // namespace PistolSpin

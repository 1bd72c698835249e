#pragma once

#include "hub/core/game_entry.h"

namespace spiralhalo {

// Spiral Halo: a ring climbs a pipe. Hold to shrink it and peel off the beads, let go to clear what is red.
hub::GameEntry Entry();

}  // namespace spiralhalo

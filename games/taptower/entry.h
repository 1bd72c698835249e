#pragma once

#include "hub/core/game_entry.h"

namespace taptower {

// Tap Tower: hold to drive a bouncing ball down through a turning tower, and let go over the dark slices.
hub::GameEntry Entry();

}  // namespace taptower

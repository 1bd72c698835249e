#pragma once

#include "hub/core/game_entry.h"

namespace stairclimb {

// Stair Climb: each tap jumps one step up, to the left or the right, on a stair that drops away behind the climber.
hub::GameEntry Entry();

}  // namespace stairclimb

#pragma once

#include "hub/core/game_entry.h"

namespace halorun {

// Halo Run: rings of three sizes are dropped on nine dots, and three of a colour on a line or on one dot clear.
hub::GameEntry Entry();

}  // namespace halorun

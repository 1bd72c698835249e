#pragma once

#include "hub/core/game_entry.h"

namespace spiralorchard {

// Spiral Orchard: turn the tree so that a bouncing fruit drops through its leafy rings, clear of the brambles.
hub::GameEntry Entry();

}  // namespace spiralorchard

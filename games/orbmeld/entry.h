#pragma once

#include "hub/core/game_entry.h"

namespace orbmeld {

// Orb Meld: sling marbles into others of their colour until they merge, grow and burst into more marbles to sling.
hub::GameEntry Entry();

}  // namespace orbmeld

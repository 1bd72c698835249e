#pragma once

#include "hub/core/game_entry.h"

namespace pipmeld {

// Pip Meld: drag through three or more touching dice of one value, and they merge into one of the next.
hub::GameEntry Entry();

}  // namespace pipmeld

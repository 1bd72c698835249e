#pragma once

#include "hub/core/game_entry.h"

namespace boundlesstilegrid {

// Boundless Tile Grid: pieces are dragged from a tray onto a board of ten by ten, where full rows and columns clear.
hub::GameEntry Entry();

}  // namespace boundlesstilegrid

#pragma once

#include "games/grandtumble/run/game_manager.h"

namespace GrandTumble::layout {

// Gives the game the templates of everything on its board, and its first two rows.
void FurnishBoard(GameManager& game);

}  // namespace GrandTumble::layout

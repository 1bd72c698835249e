#pragma once

#include "games/pipmeld/board/game_grid.h"

namespace PipMeld::layout {

// What is drawn over what.
enum Order { kClothOrder = -10, kTrayOrder = -5, kDieOrder = 0, kLineOrder = 5, kEffectOrder = 6 };

// The camera, and the tablecloth that it looks down on.
void Table();
// A wooden tray with a hollow for each cell.
void Tray(const IGameGrid& grid);

}  // namespace PipMeld::layout

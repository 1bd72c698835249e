#pragma once

#include "games/pipmeld/run/game_mode.h"

namespace PipMeld::layout {

void TitleScreen();
// The score over the board, and the game-over screen that replaces it.
void PlayScreens(DefaultGameMode& mode);

}  // namespace PipMeld::layout

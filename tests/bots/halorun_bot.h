#pragma once

#include "games/halorun/game_manager.h"
#include "tools/playtest/driver/player.h"

namespace halorun {

// Waits for a piece at home, or for the run's end.
void WaitForPiece(playtest::Player& player);
// Picks the piece up and holds it over a dot.
void CarryTo(playtest::Player& player, int dot);

}  // namespace halorun

#pragma once

#include <vector>

#include "games/pipmeld/board/dice_game_tile.h"
#include "tools/playtest/driver/player.h"

namespace pipmeld {

using Die = engine::Handle<PipMeld::DiceGameTile>;

// From the title to a board that takes a drag.
void StartRun(playtest::Player& player);
engine::Vec2 OnScreen(const engine::Object& object);
// Drags through the dice, lets go, and waits for the turn to end.
void Merge(playtest::Player& player, const std::vector<Die>& chain);

}  // namespace pipmeld

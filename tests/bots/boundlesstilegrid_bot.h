#pragma once

#include <string>

#include "games/boundlesstilegrid/board/board_manager.h"
#include "tools/playtest/driver/player.h"

namespace boundlesstilegrid {

// From the game's menu to the board.
void StartPlaying(playtest::Player& player);
// Picks up the piece in a slot and holds it with its bottom left corner over a point of the board.
void Carry(playtest::Player& player, int slot, engine::Vec2 corner);
// Drops it there, and waits for the tray to settle.
void Place(playtest::Player& player, int slot, engine::Vec2 corner);
// The colours of the board, the pieces in the tray and the score.
std::string Position();

}  // namespace boundlesstilegrid

#pragma once

#include "tools/playtest/driver/player.h"

// Moves that the bot and the tests share.
namespace orbmeld {

// Pulls back from the middle of the table by that much of the world, and lets go.
void Sling(playtest::Player& player, engine::Vec3 pull);

// Turns the shop's ring by that many entries, and waits for it to settle.
void SwipeShop(playtest::Player& player, int entries);

}  // namespace orbmeld

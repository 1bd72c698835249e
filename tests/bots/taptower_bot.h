#pragma once

#include "tools/playtest/driver/player.h"

namespace taptower {

// Each starts from the start screen. The first returns whether the ball was ever at full power.
bool ClearTower(playtest::Player& player);
void LoseOnBadSlice(playtest::Player& player);

}  // namespace taptower

#pragma once

#include "tools/playtest/driver/player.h"

namespace stairclimb {

// Waits until the climber stands, and says on which side the stair goes on.
bool NextStepIsLeft(playtest::Player& player);
// Taps that half of the screen, and waits until the climber has landed or the run is over.
void JumpTo(playtest::Player& player, bool left);
void ClimbTo(playtest::Player& player, int score);
// Jumps the wrong way and waits for the result.
void Stumble(playtest::Player& player);
// Drags the shop's row on by that many skins.
void DragSkins(playtest::Player& player, float skins);

}  // namespace stairclimb

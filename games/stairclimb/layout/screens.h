#pragma once

namespace stairclimb {

// The canvas, with every panel of the game.
void NewScreens();

}  // namespace stairclimb

#pragma once

namespace StairClimb {

// The canvas, with every panel of the game.
void NewScreens();

}  // namespace StairClimb

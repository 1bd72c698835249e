#pragma once

#include "games/taptower/game_controller.h"

namespace TapTower::layout {

// The HUD, the start screen with its shop and switches, and the win and lose panels.
void Screens(GameController& ball);

}  // namespace TapTower::layout

#pragma once

#include "games/pistolspin/layout/main_screen.h"

namespace PistolSpin {

// The challenge list with its detail window, on the menu canvas.
void AddChallengeMenu(const MainScreen& main);

}  // namespace PistolSpin

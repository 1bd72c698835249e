#pragma once

#include "games/pistolspin/run/main_menu.h"

namespace PistolSpin {

// The name entry of the first start, on the menu canvas.
void AddNameScreen(MainMenu& menu);

}  // namespace PistolSpin

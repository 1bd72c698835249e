#pragma once

#include "games/xenovolley/level_manager.h"
#include "games/xenovolley/ships/health.h"

namespace XenoVolley::layout {

bool IsSoundOn();

void MenuScreen();
// The header, the announcements and the game-over panel.
void PlayScreens(Health& ship, LevelManager& levels);

}  // namespace XenoVolley::layout

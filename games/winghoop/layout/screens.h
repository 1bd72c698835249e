#pragma once

#include "games/winghoop/run/score_controller.h"

namespace winghoop {

// The five menus, under their controller.
void NewMenus();

// The two notes that a goal puts up.
void NewScorePopups(ScoreController& score);

// The splash and its consent panel.
void NewSplashScreen();

}  // namespace winghoop

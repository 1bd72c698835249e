#pragma once

#include "games/pistolspin/climb/score.h"
#include "games/pistolspin/run/dead.h"
#include "games/pistolspin/run/pause_menu.h"

namespace PistolSpin {

// The pieces of the run's canvas that the menus and the back key reach.
struct RunScreens {
  engine::Handle<engine::Object> canvas, challengePopup;
  engine::Handle<engine::Animator> fade;
  engine::Handle<PauseMenu> pauseMenu;
};

class MainMenu;

// The run's display, the pause panel and the two screens that end a run.
RunScreens NewRunScreens(MainMenu& menu, Score& score, Dead& dead);
// The coin counter, which stays over every screen.
void NewWalletDisplay();

}  // namespace PistolSpin

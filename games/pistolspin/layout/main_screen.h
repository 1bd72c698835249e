#pragma once

#include "engine/ui/control.h"
#include "games/pistolspin/run/main_menu.h"

namespace PistolSpin {

struct MainScreen {
  engine::Handle<MainMenu> menu;
  engine::Handle<engine::Button> challenges, gift, settings;
};

// The menu canvas with its first two children: the main menu, and the fade that lies under the submenus.
MainScreen NewMainScreen();
engine::Animator& NewExitHint();

}  // namespace PistolSpin

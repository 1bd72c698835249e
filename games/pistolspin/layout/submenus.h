#pragma once

#include "games/pistolspin/layout/main_screen.h"

namespace PistolSpin {

// Each goes on the menu canvas, hidden, and is wired to its button of the main menu.
void AddSettingsMenu(const MainScreen& main);
void AddGiftMenu(const MainScreen& main);

// Binds what every submenu does on opening and closing, bar the fade.
void WireSubmenu(MainMenu& menu, engine::Object& submenu, engine::Button& open, engine::Button& close);

}  // namespace PistolSpin

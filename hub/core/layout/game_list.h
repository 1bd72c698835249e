#pragma once

#include "hub/core/menu/main_menu_controller.h"

namespace hub {

// The scrolling list of cards with its scroll bar, and the store's buttons at its end.
void BuildGameList(engine::Object& screen, MainMenuController& menu);

}  // namespace hub

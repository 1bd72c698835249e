#pragma once

#include "hub/services/more_games/more_game_pup_up.h"

// The menu's two popups. Both start hidden.
namespace hub {

// With the check that opens it.
void AddUpdatePopup();

MoreGamePupUp& AddMoreGamesPopup();

}  // namespace hub

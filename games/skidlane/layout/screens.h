#pragma once

#include "games/skidlane/run/score_handler.h"

namespace SkidLane {

// Every screen of the game, with only the main menu showing, and the hub's revive and challenge panels.
void BuildScreens(ScoreHandler& scores);

}  // namespace SkidLane

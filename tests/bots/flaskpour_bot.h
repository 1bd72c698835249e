#pragma once

#include "games/flaskpour/play/level_manager.h"
#include "tools/flask_levels/solver.h"
#include "tools/playtest/driver/player.h"

namespace flaskpour {

// The tubes as they stand on the screen.
flask_levels::Rack ReadRack();

// Until that scene is there and the loading panel has gone.
void WaitForScene(playtest::Player& player, std::string_view scene);
// From the title screen.
void OpenLevel(playtest::Player& player, GameMode mode, int no);
void TapTube(playtest::Player& player, std::size_t index);
// Two taps, and the wait until the tube is back.
void MakePour(playtest::Player& player, flask_levels::Pour pour);
// Until the level-complete panel takes taps.
void SolveLevel(playtest::Player& player);

}  // namespace flaskpour

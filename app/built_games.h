#pragma once

#include <vector>

#include "hub/core/game_entry.h"

namespace app {

// Those of the games listed in games.cmake that this build holds.
std::vector<hub::GameEntry> BuiltGames();

}  // namespace app

#pragma once

#include "hub/core/game_entry.h"

namespace flaskpour {

// Flask Pour: liquids are poured from tube to tube until each colour has a tube to itself.
hub::GameEntry Entry();

}  // namespace flaskpour

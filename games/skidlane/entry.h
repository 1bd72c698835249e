#pragma once

#include "hub/core/game_entry.h"

namespace skidlane {

// Skid Lane: a car drives itself along an endless road, and a held touch swings it round the pole of each corner.
hub::GameEntry Entry();

}  // namespace skidlane

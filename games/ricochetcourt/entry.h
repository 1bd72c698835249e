#pragma once

#include "hub/core/game_entry.h"

namespace ricochetcourt {

// Ricochet Court: flick a disc to knock the ball into the lit goal.
hub::GameEntry Entry();

}  // namespace ricochetcourt

#pragma once

#include "hub/core/game_entry.h"

namespace slabtower {

// Slab Tower: stop each sliding slab on top of the last one. What hangs over is cut off.
hub::GameEntry Entry();

}  // namespace slabtower

#pragma once

#include "games/grandtumble/run/player_controller.h"

namespace GrandTumble::layout {

// The character on its starting tile, with its clips and effects. It gets its looks when it starts.
PlayerController& Player();

}  // namespace GrandTumble::layout

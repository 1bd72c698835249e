#pragma once

#include "hub/core/game_entry.h"

namespace puddlehop {

// Puddle Hop: steer a bouncing ball from one lily pad to the next. Landings in the middle pay more and more.
hub::GameEntry Entry();

}  // namespace puddlehop

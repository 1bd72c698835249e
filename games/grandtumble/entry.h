#pragma once

#include "hub/core/game_entry.h"

namespace grandtumble {

// Grand Tumble: a creature tumbles along an endless meadow, and each tap turns it.
hub::GameEntry Entry();

}  // namespace grandtumble

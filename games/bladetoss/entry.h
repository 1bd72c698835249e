#pragma once

#include "hub/core/game_entry.h"

namespace bladetoss {

// Blade Toss: each tap throws a blade at a turning log, and it must not meet anything that is stuck there already.
hub::GameEntry Entry();

}  // namespace bladetoss

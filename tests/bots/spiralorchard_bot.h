#pragma once

#include "tools/playtest/driver/player.h"

namespace spiralorchard {

enum class Aim { Gaps, Leaves, Brambles };

// Steers with one finger until the ball has finished or died. Returns how often it landed in power mode.
int Descend(playtest::Player& player, Aim aim);

}  // namespace spiralorchard
